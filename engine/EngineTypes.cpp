#include "engine/EngineTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/graphics/GraphicsTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types)
{
    types.BeginModule("engine");
    RegisterGraphicsTypes(types);
}

} // namespace engine
