/*
 * Connects a rigid body to its scene object and to the simulation. Its fields are described with
 * their limits, waking remounts the colliders on and below the object, and the simulation holds
 * the body only from enabling to disabling.
 */
#include "engine/physics/RigidBody.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/physics/Simulation.h"

namespace engine {

void RigidBody::Describe(Fields<RigidBody>& fields)
{
    fields.Optional("hasGravity", &RigidBody::hasGravity);
    fields.Optional("isRotationFrozen", &RigidBody::isRotationFrozen);
    fields.Optional("isKinematic", &RigidBody::isKinematic);
    fields.Optional("friction", &RigidBody::friction);
    fields.Optional("bounce", &RigidBody::bounce);
    fields.Optional("startVelocity", &RigidBody::startVelocity);
    fields.Check("friction must not be negative", [](const RigidBody& body) { return body.friction >= 0; });
    fields.Check("bounce must lie between 0 and 1",
                 [](const RigidBody& body) { return body.bounce >= 0 && body.bounce <= 1; });
}

void RigidBody::OnWake()
{
    for (const Ref<Collider>& collider : Object().FindAllBelow<Collider>())
        The<CollisionSpace>().Remount(*collider);
}

void RigidBody::OnEnabled()
{
    // The motion is set up before the simulation gets the body. Enabling it again discards the old
    // velocity for `startVelocity`.
    motion.Start(Object(), startVelocity);
    The<Simulation>().Add(*this);
}

void RigidBody::OnDisabled()
{
    The<Simulation>().Remove(*this);
}

} // namespace engine
