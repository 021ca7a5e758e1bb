#pragma once

#include "engine/physics/CollisionSpace.h"

namespace engine {

/// A surface that a body's collider rests on, or will meet within this step.
struct Contact {
    ColliderProxy* mover;
    ColliderProxy* obstacle;
    Gap gap;
    bool isTouching; ///< False when the body only passes close by.

    /// Up to 45 degrees of slope.
    bool IsFloor() const { return gap.normal.y > 0.7f; }
};

/// Looks one step ahead of each solid body, so that it stops at a surface instead of sinking in or passing
/// through.
class ContactFinder {
public:
    ContactFinder();

    /// Adds the contacts of `mover` with the solid colliders among `nearby`.
    void Find(ColliderProxy& mover, const CollisionSpace::Proxies& nearby, std::vector<Contact>& contacts);

    /// Everything that `mover` could meet in this step lies in here.
    static Extent Reach(const ColliderProxy& mover);

private:
    void AddResting(ColliderProxy& mover, ColliderProxy& obstacle, const Gap& gap,
                    std::vector<Contact>& contacts);
    std::optional<Contact> TakeFirstImpact(ColliderProxy& mover, Vec3 motion);

    CollisionSpace::Proxies ahead;
    std::vector<Gap> patch;
};

} // namespace engine
