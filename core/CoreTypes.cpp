/*
 * Enters the core package's components in the engine's type registry, each under the name beside
 * its class. App's constructor does this before it opens the assets.
 */
#include "core/CoreTypes.h"

#include "core/pool/FPUniversalDespawner.h"
#include "core/pool/FastPoolManager.h"
#include "core/process/ProcessRythmer.h"
#include "core/tick/TickManager.h"
#include "core/tutorial/GuideMask.h"
#include "engine/data/TypeRegistry.h"

void RegisterCoreTypes(engine::TypeRegistry& types)
{
    using namespace Zorvik::Core::Runtime;

    types.BeginModule("core");
    types.AddComponent<Pool::FastPoolManager>("FastPoolManager");
    types.AddComponent<Pool::FPUniversalDespawner>("FPUniversalDespawner");
    types.AddComponent<Process::ProcessRythmer>("ProcessRythmer");
    types.AddComponent<TickManager::TickManager>("TickManager");
    types.AddComponent<Tutorial::GuideMask>("GuideMask");
    // Taken from the tick manager's own constant, so that the two names cannot drift apart.
    types.AddResource(TickManager::TickManager::kSingleton.Name);
}
