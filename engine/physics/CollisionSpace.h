#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ConvexShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/LayerMask.h"

struct btDbvt;
struct btDbvtNode;

namespace engine {

/// What the physics keeps for one collider.
struct ColliderProxy {
    explicit ColliderProxy(Collider& collider) : collider(collider) {}

    Collider& collider;
    Ref<RigidBody> body;
    ConvexShape shape;
    Extent extent;
    btDbvtNode* leaf = nullptr;

    /// What the leaf holds: `extent` as it was when last filed, grown by `slack`.
    Extent filed;
    double slack = 0;

    /// New each time the collider is enabled, and 0 while it is not running.
    std::uint64_t serial = 0;
    std::uint64_t movedAtStep = 0;
    bool isStale = false;

    int Layer() const { return collider.Layer(); }
    bool IsDynamic() const { return body && body->IsRunning() && !body->isKinematic; }
    bool IsScenery() const { return !collider.isTrigger && !body; }
};

/// Every running collider, in a tree that finds them by place. One that stands still costs nothing.
class CollisionSpace {
public:
    using Proxies = std::vector<ColliderProxy*>;

    CollisionSpace();
    ~CollisionSpace();

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    void MarkMoved(ColliderProxy& proxy);

    /// Lets a running collider look for its rigid body again.
    void Remount(Collider& collider);

    /// The colliders that have a rigid body.
    const Proxies& Mounted() const { return mounted; }

    /// Catches up with the objects that have moved.
    void Refresh();

    void EndStep() { ++step; }
    bool HasJustMoved(const ColliderProxy& proxy) const { return proxy.movedAtStep == step; }

    /// The colliders on `mask` whose extents meet `extent`, oldest first. The list lasts until the next
    /// search.
    const Proxies& Near(const Extent& extent, LayerMask mask);

    /// The same for a line.
    const Proxies& Along(Vec3 from, Vec3 to, LayerMask mask);

private:
    void Mount(ColliderProxy& proxy);
    void Place(ColliderProxy& proxy);
    const Proxies& SortedFinds();

    std::unique_ptr<btDbvt> tree;
    Proxies stale;
    Proxies mounted;
    Proxies found;
    std::uint64_t lastSerial = 0;
    std::uint64_t step = 0;
    int addedSinceBalancing = 0;
};

} // namespace engine
