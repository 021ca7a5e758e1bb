/*
 * Registers the graphics assets and components with a type registry, each under a name given as
 * text. Assets carry a second name as well, while components have just the one. Renaming a class
 * does not change the name it is registered under, as the two are written separately.
 */
#include "engine/graphics/GraphicsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/FollowRig.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/Sky.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/Trail.h"

namespace engine {

void RegisterGraphicsTypes(TypeRegistry& types)
{
    types.AddAsset<Material>("Material", "materials");
    types.AddAsset<SkyMaterial>("SkyMaterial", "skies");
    types.AddAsset<Texture>("Texture", "textures");

    // A component class missing from this list is not registered by this call.
    types.AddComponent<Atmosphere>("Atmosphere");
    types.AddComponent<Camera>("Camera");
    types.AddComponent<FollowRig>("FollowRig");
    types.AddComponent<FollowRigCollision>("FollowRigCollision");
    types.AddComponent<Light>("Light");
    types.AddComponent<Mesh>("Mesh");
    types.AddComponent<Particles>("Particles");
    types.AddComponent<SpriteRenderer>("SpriteRenderer");
    types.AddComponent<Trail>("Trail");
}

} // namespace engine
