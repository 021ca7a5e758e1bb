#include "engine/EngineTypes.h"

#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types)
{
    types.BeginModule("engine");
}

} // namespace engine
