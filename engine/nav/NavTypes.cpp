/*
 * Adds the navigation components to the type registry, each under its own class name.
 */
#include "engine/nav/NavTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"

namespace engine {

void RegisterNavTypes(TypeRegistry& types)
{
    types.AddComponent<NavAgent>("NavAgent");
    types.AddComponent<NavArea>("NavArea");
}

} // namespace engine
