/*
 * Collects the pairs that touch during a step and, when `Deliver` closes it, compares them with
 * the step before to tell both sides who entered, stayed, left or collided. `Add` fills `now` in
 * whatever order contacts turn up; `Deliver` sorts it, calls the hooks and swaps it into `before`.
 * That list therefore stays sorted by key and free of duplicates, which the binary searches depend
 * on.
 */
#include "engine/physics/TouchLog.h"

#include "engine/scene/Behaviour.h"

#include <algorithm>

namespace engine {
namespace {

using Hook = void (Behaviour::*)(Collider&);

void Tell(const ColliderProxy& listener, Collider& other, Hook hook)
{
    const auto call = [&](Behaviour& behaviour) { (behaviour.*hook)(other); };
    SceneObject& object = listener.collider.Object();
    Notify<Behaviour>(object, call);
    // A body on another object than its collider is told as well. When both sit on one object,
    // this test keeps its behaviours from hearing the same touch twice.
    if (listener.body && &listener.body->Object() != &object)
        Notify<Behaviour>(listener.body->Object(), call);
}

// Whatever the first side's hook does, the second is told too: destroyed objects last to the frame's end.
void TellBoth(const ColliderProxy& a, const ColliderProxy& b, Hook hook)
{
    Tell(a, b.collider, hook);
    Tell(b, a.collider, hook);
}

} // namespace

bool TouchLog::Pair::IsIntact() const
{
    // The references come first: the proxies are raw pointers, read only once both colliders are
    // known to exist.
    return older && newer && olderProxy->serial == key.older && newerProxy->serial == key.newer;
}

TouchLog::TouchLog()
{
    constexpr std::size_t kUsualPairs = 128;
    before.reserve(kUsualPairs);
    now.reserve(kUsualPairs);
}

void TouchLog::Add(ColliderProxy& a, ColliderProxy& b, Kind kind)
{
    // The lower serial goes first, so that both orders of naming a pair give one key: serials 7
    // and 3 are stored as 3, 7 either way.
    const ColliderProxy& older = a.serial < b.serial ? a : b;
    const ColliderProxy& newer = a.serial < b.serial ? b : a;
    now.push_back({{older.serial, newer.serial, kind}, older.collider, newer.collider, &older, &newer});
}

bool TouchLog::HadOverlap(const ColliderProxy& a, const ColliderProxy& b) const
{
    return Holds(before, {std::min(a.serial, b.serial), std::max(a.serial, b.serial), Kind::Trigger});
}

void TouchLog::Deliver()
{
    std::ranges::sort(now, {}, &Pair::key);
    const auto isSame = [](const Pair& a, const Pair& b) { return a.key == b.key; };
    now.erase(std::unique(now.begin(), now.end(), isSame), now.end());

    // An exit needs only that both colliders still exist, not that they are intact, so one that
    // was merely switched off still gets its exit.
    for (const Pair& pair : before)
        if (pair.key.kind == Kind::Trigger && pair.older && pair.newer && !Holds(now, pair.key))
            TellBoth(*pair.olderProxy, *pair.newerProxy, &Behaviour::OnTriggerExited);

    for (Pair& pair : now) {
        const bool isNew = !Holds(before, pair.key);
        const bool isIntact = pair.IsIntact();
        // A pair known from the last step stays listed even if a hook has just switched a collider
        // off, so that a later step can still find it gone and send the exit.
        pair.isAnnounced = isIntact || !isNew;
        if (!isIntact)
            continue;
        if (pair.key.kind == Kind::Trigger)
            TellBoth(*pair.olderProxy, *pair.newerProxy,
                     isNew ? &Behaviour::OnTriggerEntered : &Behaviour::OnTriggerStayed);
        else if (isNew)
            TellBoth(*pair.olderProxy, *pair.newerProxy, &Behaviour::OnCollided);
    }

    // A pair that never entered is owed no exit.
    std::erase_if(now, [](const Pair& pair) { return !pair.isAnnounced; });
    std::swap(before, now);
    now.clear();
}

bool TouchLog::Holds(const std::vector<Pair>& pairs, const Key& key)
{
    return std::ranges::binary_search(pairs, key, {}, &Pair::key);
}

} // namespace engine
