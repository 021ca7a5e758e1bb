/*
 * Holds the registered tickables in lists by key and calls them on each frame and each physics
 * step. `AddTickable` appends to the list of the tickable's key, and `keyList` records the keys in
 * order of first use, since the hash map has no order to rely on. Both hooks go through `Walk`,
 * which clears out dead references before it calls a list.
 */
#include "core/tick/TickManager.h"

#include "engine/device/Clock.h"

#include <algorithm>

namespace Zorvik::Core::Runtime::TickManager {
namespace {

constexpr std::size_t kKeyRoom = 1000;
constexpr std::size_t kRoomPerKey = 500;

} // namespace

void TickManager::Init()
{
    // Room in advance, not a limit.
    tickableDict.reserve(kKeyRoom);
    tickableList.reserve(kKeyRoom);
    keyList.reserve(kKeyRoom);
}

void TickManager::AddTickable(ITickable& tickable)
{
    const auto [entry, isNewKey] = tickableDict.try_emplace(tickable.GetId());
    auto& [key, list] = *entry;
    if (isNewKey) {
        list.reserve(kRoomPerKey);
        // A key is never taken out, so it keeps its turn even when its list runs empty.
        keyList.push_back(key);
    }
    list.emplace_back(tickable);
    tickable.SetListIndex(static_cast<int>(list.size()) - 1);
}

void TickManager::RemoveTickable(ITickable& tickable)
{
    const auto entry = tickableDict.find(tickable.GetId());
    if (entry == tickableDict.end())
        return;

    Tickables& list = entry->second;
    // Searches by address, because the stored index goes stale: of three tickables at 0, 1 and 2,
    // removing the first moves the last to 1, yet its index still says 2.
    const auto found = std::ranges::find(list, &tickable, &engine::Ref<ITickable>::Get);
    if (found != list.end())
        list.erase(found);
}

void TickManager::OnPhysicsStep()
{
    Walk(&ITickable::OnTickableFixedUpdated, engine::kPhysicsStep);
}

void TickManager::OnFrame()
{
    Walk(&ITickable::OnTickableUpdated, engine::Time().FrameTime());
}

// By position, because a tickable may enable or disable others and so change the lists.
void TickManager::Walk(void (ITickable::*tick)(float), float dt)
{
    for (std::size_t i = 0; i < keyList.size(); ++i) {
        // The reference survives new keys being added during a call, as a rehash does not move the
        // map's elements.
        Tickables& list = tickableDict.at(keyList[i]);
        std::erase_if(list, [](const auto& tickable) { return !tickable; });
        for (std::size_t j = 0; j < list.size(); ++j) {
            // A copy, because the call may add to the list and so move its elements.
            const engine::Ref<ITickable> tickable = list[j];
            // Caught for each tickable, so that one failure does not cost the others their turn.
            try {
                if (tickable)
                    (*tickable.*tick)(dt);
            } catch (const std::exception& error) {
                engine::ReportFailure(dynamic_cast<const engine::Entity*>(tickable.Get()), error);
            }
        }
    }
}

} // namespace Zorvik::Core::Runtime::TickManager
