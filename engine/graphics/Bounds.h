#pragma once

#include "engine/math/Math.h"

namespace engine {

/// A box along the world's axes.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0}; ///< Half the size.

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    float DistanceTo(Vec3 point) const
    {
        return glm::length(glm::max(glm::abs(point - center) - extents, 0.0f));
    }
};

} // namespace engine
