#pragma once

#include "engine/math/Math.h"

namespace engine {

/// An upright rectangle, from its lower left corner to its upper right one.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }

    /// The point that lies `fraction` of the way across and up.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Shifted(Vec2 offset) const { return {min + offset, max + offset}; }

    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    /// Whether the two share more than an edge.
    bool Overlaps(const Rect& other) const
    {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }

    /// The least rectangle that holds both.
    Rect Joined(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

} // namespace engine
