#pragma once

#include "core/pool/IFastPoolItem.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Zorvik::Core::Runtime::Pool {

/// How a pool tells an object that it was taken or returned.
enum class PoolItemNotificationType { None, Interface, SendMessage, BroadcastMessage };

/// What a pool is set up from; level data gives these for the predefined pools.
struct FastPoolSettings {
    engine::Ref<engine::SceneObject> sourcePrefab;
    int Capacity = 0; ///< The most copies that the cache keeps; 0 for no limit.
    int PreloadCount = 0;
    PoolItemNotificationType NotificationType = PoolItemNotificationType::None;
    bool WarmOnLoad = true;     ///< Copy from an inactive copy in the scene, not from the template.
    bool ParentOnCache = false; ///< Move returned copies under the pool's root.
    bool useCustomID = false;
    int customID = -1;

    static void Describe(engine::Fields<FastPoolSettings>& fields);
};

/// Keeps the inactive copies of one template and hands them out again, the last returned first.
class FastPool final : public engine::Entity, public FastPoolSettings {
public:
    using Object = engine::Ref<engine::SceneObject>;

    /// Not usable until `Init`, which the other two constructors run themselves.
    explicit FastPool(const FastPoolSettings& settings) : FastPoolSettings(settings) {}
    FastPool(Object source, Object rootTransform, bool warmOnLoad, int preloadCount, int capacity);
    FastPool(int id, Object source, Object rootTransform, bool warmOnLoad, int preloadCount, int capacity);

    bool Init(Object rootTransform);

    int ID() const { return id; }
    bool IsValid() const { return isValid; }
    const std::string& Name() const { return sourcePrefab->Name(); }
    int Cached() const { return static_cast<int>(cache.size()); }

    /// The pose is local. Without a `parent`, a reused copy stays under the one that it had.
    Object FastInstantiate(engine::Vec3 position, engine::Quat rotation, Object parent = {});
    Object FastInstantiate(Object parent = {}) { return FastInstantiate({}, engine::kNoRotation, parent); }

    template <class T>
    engine::Ref<T> FastInstantiate(engine::Vec3 position, engine::Quat rotation, Object parent = {})
    {
        const Object copy = FastInstantiate(position, rotation, parent);
        return copy ? copy->Find<T>() : engine::Ref<T>();
    }

    template <class T>
    engine::Ref<T> FastInstantiate(Object parent = {})
    {
        return FastInstantiate<T>({}, engine::kNoRotation, parent);
    }

    /// Returning a copy that is already in the cache does nothing, so no copy ever has two users.
    void FastDestroy(Object sceneObject);
    void FastDestroy(engine::Ref<engine::Component> component);

    void ClearCache();

    /// Destroys one cached copy a frame.
    engine::Routine CoClearCache() { return ClearSlowly(*this); }

private:
    static engine::Routine ClearSlowly(engine::Ref<FastPool> pool);

    Object MakeCopy(engine::Vec3 position, engine::Quat rotation, Object parent) const;
    Object TakeFromCache();
    void DestroyTopCopy();
    void Notify(engine::SceneObject& copy, void (IFastPoolItem::*hook)(), std::string_view message) const;

    int id = 0;
    bool isValid = false;
    int cached_internal = 0;
    std::vector<Object> cache;
    Object parentTransform;
    engine::Wait waitEndFrame = engine::EndOfFrame();
};

} // namespace Zorvik::Core::Runtime::Pool
