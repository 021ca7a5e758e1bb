#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <vector>

namespace engine {

/// A box along the world's axes.
struct Extent {
    Vec3 low{0};
    Vec3 high{0};

    Extent Grown(Vec3 margin) const { return {low - margin, high + margin}; }
    Extent Swept(Vec3 motion) const { return {glm::min(low, low + motion), glm::max(high, high + motion)}; }

    bool Meets(const Extent& other) const
    {
        return all(lessThanEqual(low, other.high)) && all(lessThanEqual(other.low, high));
    }

    bool Holds(Vec3 point) const { return Meets({point, point}); }
};

/// A box, sphere or capsule somewhere in the world.
struct ConvexShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vec3 halfSize{0}; ///< Of the box that fits around it; x is the radius of a round shape.
    Vec3 center{0};
    Quat rotation = kNoRotation;

    ConvexShape MovedBy(Vec3 offset) const { return {kind, halfSize, center + offset, rotation}; }
    Extent WorldExtent() const;
};

/// Where two shapes come closest.
struct Gap {
    Vec3 point{0};      ///< On the second shape.
    Vec3 normal = kUp;  ///< From the second towards the first.
    float distance = 0; ///< Negative when they overlap.
};

/// Shapes no further apart than this touch. A sweep ends within it.
inline constexpr float kTouchDistance = 0.002f;

bool Touch(const ConvexShape& a, const ConvexShape& b);
Gap GapBetween(const ConvexShape& a, const ConvexShape& b);

/// Adds the corners of the patch where two boxes lie within `reach` of each other.
void AddBoxGaps(const ConvexShape& a, const ConvexShape& b, float reach, std::vector<Gap>& gaps);

/// The share of `motion` after which `mover` meets `obstacle`. They must not touch to begin with.
std::optional<float> Sweep(const ConvexShape& mover, Vec3 motion, const ConvexShape& obstacle);

/// The share of `ray` at which it enters `shape`; none from inside.
std::optional<float> Pierce(Vec3 origin, Vec3 ray, const ConvexShape& shape);

} // namespace engine
