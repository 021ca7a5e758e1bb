#include "engine/physics/CollisionSpace.h"

#include "engine/physics/Bullet.h"
#include "engine/scene/Prefetch.h"
#include "engine/scene/SceneObject.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// A moving collider keeps its place in the tree until it has gone this far.
constexpr double kSlack = 0.25;

/// Colliders come in rows, which make a lopsided tree.
constexpr int kAdditionsPerBalancing = 64;

constexpr std::size_t kUsualCrowd = 256;

/// Whether `extent` lies within `filed` grown by `slack`, worked out in the tree's precision as it does.
bool Holds(const Extent& filed, double slack, const Extent& extent)
{
    for (int axis = 0; axis < 3; ++axis)
        if (!(double{filed.low[axis]} - slack <= double{extent.low[axis]} &&
              double{filed.high[axis]} + slack >= double{extent.high[axis]}))
            return false;
    return true;
}

btDbvtVolume ToBullet(const Extent& extent)
{
    return btDbvtVolume::FromMM(engine::ToBullet(extent.low), engine::ToBullet(extent.high));
}

struct LeafCollector final : btDbvt::ICollide {
    LeafCollector(LayerMask mask, CollisionSpace::Proxies& found) : mask(mask), found(found)
    {
        found.clear();
    }

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override
    {
        if (auto* proxy = static_cast<ColliderProxy*>(leaf->data); mask.Has(proxy->Layer()))
            found.push_back(proxy);
    }

    LayerMask mask;
    CollisionSpace::Proxies& found;
};

} // namespace

CollisionSpace::CollisionSpace() : tree(std::make_unique<btDbvt>())
{
    for (Proxies* list : {&stale, &mounted, &found})
        list->reserve(kUsualCrowd);
}

CollisionSpace::~CollisionSpace() = default;

void CollisionSpace::Add(ColliderProxy& proxy)
{
    proxy.serial = ++lastSerial;
    Mount(proxy);
    MarkMoved(proxy);
}

void CollisionSpace::Remove(ColliderProxy& proxy)
{
    proxy.serial = 0;
    std::erase(mounted, &proxy);
    if (std::exchange(proxy.isStale, false))
        std::erase(stale, &proxy);
    if (proxy.leaf)
        tree->remove(std::exchange(proxy.leaf, nullptr));
}

void CollisionSpace::MarkMoved(ColliderProxy& proxy)
{
    if (proxy.serial != 0 && !std::exchange(proxy.isStale, true))
        stale.push_back(&proxy);
}

void CollisionSpace::Remount(Collider& collider)
{
    if (collider.proxy->serial == 0)
        return;
    std::erase(mounted, collider.proxy.get());
    Mount(*collider.proxy);
}

void CollisionSpace::Mount(ColliderProxy& proxy)
{
    proxy.body = proxy.collider.Body();
    if (proxy.body)
        mounted.push_back(&proxy);
}

void CollisionSpace::Refresh()
{
    // Each proxy and its object lie apart in memory: the proxy is sent for two ahead, its object one ahead.
    for (std::size_t i = 0; i < stale.size(); ++i) {
        if (i + 2 < stale.size())
            Prefetch(stale[i + 2], 2);
        if (i + 1 < stale.size())
            stale[i + 1]->collider.Object().PrefetchPose();
        Place(*stale[i]);
    }
    stale.clear();
    if (addedSinceBalancing >= kAdditionsPerBalancing && addedSinceBalancing * 4 >= tree->m_leaves) {
        constexpr int kLeavesJoinedBottomUp = 4;
        tree->optimizeTopDown(kLeavesJoinedBottomUp);
        addedSinceBalancing = 0;
    }
}

void CollisionSpace::Place(ColliderProxy& proxy)
{
    const SceneObject& object = proxy.collider.Object();
    proxy.shape = proxy.collider.Measure(abs(object.Scale()));
    proxy.shape.center = object.ToWorld(proxy.collider.center);
    proxy.shape.rotation = object.Rotation();
    proxy.extent = proxy.shape.WorldExtent();
    proxy.isStale = false;
    proxy.movedAtStep = step;

    // The tree's own test of whether the leaf still holds the collider, made on the copy here, as the leaf
    // lies elsewhere in memory and most moves stay within it.
    if (proxy.leaf && Holds(proxy.filed, proxy.slack, proxy.extent))
        return;
    btDbvtVolume volume = ToBullet(proxy.extent);
    if (proxy.leaf) {
        tree->update(proxy.leaf, volume, kSlack);
        proxy.slack = kSlack;
    } else {
        proxy.leaf = tree->insert(volume, &proxy);
        proxy.slack = 0;
        ++addedSinceBalancing;
    }
    proxy.filed = proxy.extent;
}

const CollisionSpace::Proxies& CollisionSpace::Near(const Extent& extent, LayerMask mask)
{
    Refresh();
    LeafCollector collector(mask, found);
    tree->collideTV(tree->m_root, ToBullet(extent), collector);
    std::erase_if(found, [&](const ColliderProxy* proxy) { return !proxy->extent.Meets(extent); });
    return SortedFinds();
}

const CollisionSpace::Proxies& CollisionSpace::Along(Vec3 from, Vec3 to, LayerMask mask)
{
    Refresh();
    LeafCollector collector(mask, found);
    btDbvt::rayTest(tree->m_root, ToBullet(from), ToBullet(to), collector);
    return SortedFinds();
}

// The tree's own order depends on where its nodes lie in memory.
const CollisionSpace::Proxies& CollisionSpace::SortedFinds()
{
    std::ranges::sort(found, {}, [](const ColliderProxy* proxy) { return proxy->collider.Id(); });
    return found;
}

} // namespace engine
