/*
 * Registers a behaviour with the tick manager when it is enabled and removes it when it is
 * disabled. `isAdded` remembers whether registration took place; if there was no manager at the
 * time, the next attempt comes only with the next enabling.
 */
#include "core/tick/TickableBehaviour.h"

#include "core/tick/TickManager.h"
#include "engine/device/Log.h"

namespace Zorvik::Core::Runtime::TickManager {

void TickableBehaviour::OnTickableDisabled()
{
    if (const auto manager = TickManager::Instance(); manager && isAdded)
        manager->RemoveTickable(*this);
    isAdded = false;
}

void TickableBehaviour::OnTickableEnabled()
{
    const auto manager = TickManager::Instance();
    if (!manager) {
        engine::LogError("{} will not be ticked: there is no TickManager", Object().Path());
        return;
    }
    manager->AddTickable(*this);
    isAdded = true;
}

int TickableBehaviour::GetId() const
{
    // Names this class, not the object's own, so that derived classes share the key. The cast may
    // drop bits or turn the hash negative, which does no harm to a key, but the number should not
    // be stored, as it may differ between runs.
    return static_cast<int>(typeid(TickableBehaviour).hash_code());
}

} // namespace Zorvik::Core::Runtime::TickManager
