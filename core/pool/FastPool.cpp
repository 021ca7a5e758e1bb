/*
 * Hands out copies of a template and takes them back for reuse. `Init` must come first: it fixes
 * the ID, makes the inactive scene copy when asked, and fills the cache through the same
 * `FastDestroy` that later returns use. `FastInstantiate` takes from the end of the cache and
 * clones only when nothing usable is left. Cached copies may be destroyed from outside, so each
 * entry is tested before use.
 */
#include "core/pool/FastPool.h"

#include "engine/data/Fields.h"
#include "engine/device/Log.h"
#include "engine/scene/Callback.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Zorvik::Core::Runtime::Pool {

constexpr engine::EnumNames<PoolItemNotificationType, 4> NamesOf(PoolItemNotificationType)
{
    using enum PoolItemNotificationType;
    return {{{"None", None},
             {"Interface", Interface},
             {"SendMessage", SendMessage},
             {"BroadcastMessage", BroadcastMessage}}};
}

void FastPoolSettings::Describe(engine::Fields<FastPoolSettings>& fields)
{
    fields.Optional("sourcePrefab", &FastPoolSettings::sourcePrefab);
    fields.Optional("Capacity", &FastPoolSettings::Capacity);
    fields.Optional("PreloadCount", &FastPoolSettings::PreloadCount);
    fields.Optional("NotificationType", &FastPoolSettings::NotificationType);
    fields.Optional("WarmOnLoad", &FastPoolSettings::WarmOnLoad);
    fields.Optional("ParentOnCache", &FastPoolSettings::ParentOnCache);
    fields.Optional("useCustomID", &FastPoolSettings::useCustomID);
    fields.Optional("customID", &FastPoolSettings::customID);
    fields.Check("Capacity and PreloadCount cannot be negative",
                 [](const FastPoolSettings& pool) { return pool.Capacity >= 0 && pool.PreloadCount >= 0; });
}

FastPool::FastPool(Object source, Object rootTransform, bool warmOnLoad, int preloadCount, int capacity)
    : FastPoolSettings{.sourcePrefab = source,
                       .Capacity = capacity,
                       .PreloadCount = preloadCount,
                       .WarmOnLoad = warmOnLoad}
{
    // The result is dropped here, so `IsValid` is how a caller learns that the source was null.
    Init(rootTransform);
}

FastPool::FastPool(int id, Object source, Object rootTransform, bool warmOnLoad, int preloadCount,
                   int capacity)
    : FastPoolSettings{.sourcePrefab = source,
                       .Capacity = capacity,
                       .PreloadCount = preloadCount,
                       .WarmOnLoad = warmOnLoad,
                       .useCustomID = true,
                       .customID = id}
{
    Init(rootTransform);
}

bool FastPool::Init(Object rootTransform)
{
    isValid = static_cast<bool>(sourcePrefab);
    if (!isValid) {
        engine::LogError("Creating pool with null prefab!");
        return false;
    }

    cached_internal = 0;
    cache.clear();
    // The check in `Describe` doesn't cover pools built in code, and a negative count would turn
    // into a huge size.
    cache.reserve(static_cast<std::size_t>(std::max(PreloadCount, 0)));
    parentTransform = rootTransform;
    // Must be read before the warm step replaces `sourcePrefab`; the manager looks pools up by the
    // template's identity, not by that of the scene copy.
    id = useCustomID ? customID : sourcePrefab->Id();

    if (WarmOnLoad) {
        const Object sceneSource = MakeCopy({}, engine::kNoRotation, parentTransform);
        sceneSource->SetName(Name() + "_SceneSource");
        sceneSource->SetActive(false);
        sourcePrefab = sceneSource;
    }
    // Preloaded copies obey the capacity too: with Capacity 3 and PreloadCount 5, three are cached
    // and two destroyed. They also get the return notification.
    for (int i = 0; i < PreloadCount; ++i)
        FastDestroy(MakeCopy({}, engine::kNoRotation, {}));
    return true;
}

FastPool::Object FastPool::FastInstantiate(engine::Vec3 position, engine::Quat rotation, Object parent)
{
    if (const Object copy = TakeFromCache()) {
        // The pose and parent are set while the copy is still inactive, so code that runs on
        // activation finds it in place.
        copy->SetLocalPosition(position);
        copy->SetLocalRotation(rotation);
        if (parent)
            copy->SetParent(parent, engine::Keep::LocalPose);
        copy->SetActive(true);
        // Activation can run code that destroys the copy, which would leave this reference null.
        if (copy)
            Notify(*copy, &IFastPoolItem::OnFastInstantiate, "OnFastInstantiate");
        return copy;
    }

    const Object copy = MakeCopy(position, rotation, parent);
    // Copies of the inactive scene source need switching on. A new copy gets no
    // `OnFastInstantiate`; only reused ones do.
    if (WarmOnLoad)
        copy->SetActive(true);
    return copy;
}

void FastPool::FastDestroy(Object sceneObject)
{
    if (!sceneObject) {
        engine::LogWarning("Attempt to destroy a null object");
        return;
    }
    if (std::ranges::find(cache, sceneObject) != cache.end())
        return;

    engine::SceneObject& copy = *sceneObject;
    // With Capacity 2 and two copies cached, a third is destroyed without being notified.
    if (Capacity > 0 && Cached() >= Capacity) {
        engine::Scenes().Destroy(copy);
        return;
    }

    // Cached before the notification, so a hook that returns the same copy again is stopped by the
    // search above.
    cache.push_back(sceneObject);
    ++cached_internal;
    if (ParentOnCache)
        copy.SetParent(parentTransform, engine::Keep::LocalPose);
    // Sent while the copy has not yet been switched off by this call.
    Notify(copy, &IFastPoolItem::OnFastDestroy, "OnFastDestroy");
    copy.SetActive(false);
}

void FastPool::FastDestroy(engine::Ref<engine::Component> component)
{
    FastDestroy(component ? Object(component->Object()) : Object());
}

void FastPool::ClearCache()
{
    while (!cache.empty())
        DestroyTopCopy();
}

// Static, with a reference in place of `this`, because the pool may be destroyed while the routine
// waits. Both the pool and its cache are tested again after the wait.
engine::Routine FastPool::ClearSlowly(engine::Ref<FastPool> pool)
{
    while (pool && !pool->cache.empty()) {
        co_await pool->waitEndFrame;
        if (pool && !pool->cache.empty())
            pool->DestroyTopCopy();
    }
}

FastPool::Object FastPool::MakeCopy(engine::Vec3 position, engine::Quat rotation, Object parent) const
{
    return engine::Scenes().Clone(*sourcePrefab, {parent, position, rotation});
}

FastPool::Object FastPool::TakeFromCache()
{
    // Drops entries whose object is gone until a live copy turns up; an empty result makes the
    // caller clone.
    while (!cache.empty()) {
        const Object copy = cache.back();
        cache.pop_back();
        --cached_internal;
        if (copy)
            return copy;
        engine::LogWarning(
            "The pool with the {} prefab contains null entry. Don't destroy cached items manually!", Name());
    }
    return {};
}

// The cache must not be empty. An entry whose object is already gone is just removed.
void FastPool::DestroyTopCopy()
{
    if (const Object copy = cache.back())
        engine::Scenes().Destroy(*copy);
    cache.pop_back();
    --cached_internal;
}

void FastPool::Notify(engine::SceneObject& copy, void (IFastPoolItem::*hook)(),
                      std::string_view message) const
{
    switch (NotificationType) {
    case PoolItemNotificationType::None: break;
    case PoolItemNotificationType::SendMessage: copy.Send(message); break;
    case PoolItemNotificationType::BroadcastMessage: copy.Broadcast(message); break;
    case PoolItemNotificationType::Interface:
        // The size is read again on each pass because a hook may add or remove components.
        for (std::size_t i = 0; i < copy.Components().size(); ++i)
            if (auto* item = dynamic_cast<IFastPoolItem*>(copy.Components()[i].get()))
                engine::Guarded(&copy, [&] { (item->*hook)(); });
        break;
    }
}

} // namespace Zorvik::Core::Runtime::Pool
