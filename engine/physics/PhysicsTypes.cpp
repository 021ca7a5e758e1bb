/*
 * Registers the box, sphere and capsule colliders and the rigid body as component types, each
 * under its own class name.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types)
{
    types.AddComponent<BoxCollider>("BoxCollider");
    types.AddComponent<SphereCollider>("SphereCollider");
    types.AddComponent<CapsuleCollider>("CapsuleCollider");
    types.AddComponent<RigidBody>("RigidBody");
}

} // namespace engine
