/*
 * Registers the engine's own types by passing one registry to each area's registration function in
 * turn.
 */
#include "engine/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/data/TypeRegistry.h"
#include "engine/graphics/GraphicsTypes.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types)
{
    // Opened before the calls below, so the module is begun when they add their types.
    types.BeginModule("engine");
    RegisterAnimTypes(types);
    RegisterAudioTypes(types);
    RegisterGraphicsTypes(types);
    RegisterCanvasTypes(types);
    RegisterPhysicsTypes(types);
    RegisterNavTypes(types);
}

} // namespace engine
