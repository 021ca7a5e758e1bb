#include "core/CoreTypes.h"

#include "core/pool/FastPoolManager.h"
#include "core/tick/TickManager.h"
#include "engine/data/TypeRegistry.h"

void RegisterCoreTypes(engine::TypeRegistry& types)
{
    using namespace Zorvik::Core::Runtime;

    types.BeginModule("core");
    types.AddComponent<Pool::FastPoolManager>("FastPoolManager");
    types.AddComponent<TickManager::TickManager>("TickManager");
}
