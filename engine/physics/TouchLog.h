#pragma once

#include "engine/physics/CollisionSpace.h"

#include <compare>

namespace engine {

/// Compares the pairs that touch with those of the step before, and tells their behaviours.
class TouchLog {
public:
    enum class Kind { Trigger, Collision };

    TouchLog();

    /// Naming a pair twice in a step does no harm.
    void Add(ColliderProxy& a, ColliderProxy& b, Kind kind);

    /// Whether the two overlapped as a trigger pair at the end of the last step.
    bool HadOverlap(const ColliderProxy& a, const ColliderProxy& b) const;

    /// Ends the step: first the exits, then the entries, stays and collisions.
    void Deliver();

private:
    /// A collider that was off in between has a new serial, and so leaves and enters again.
    struct Key {
        std::uint64_t older;
        std::uint64_t newer;
        Kind kind;

        auto operator<=>(const Key&) const = default;
    };

    struct Pair {
        Key key;
        Ref<Collider> older;
        Ref<Collider> newer;
        const ColliderProxy* olderProxy;
        const ColliderProxy* newerProxy;
        bool isAnnounced = false;

        /// False once an earlier hook has switched either collider off.
        bool IsIntact() const;
    };

    static bool Holds(const std::vector<Pair>& pairs, const Key& key);

    std::vector<Pair> before;
    std::vector<Pair> now;
};

} // namespace engine
