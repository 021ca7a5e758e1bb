#pragma once

#include "engine/math/Math.h"

#include <array>
#include <span>

namespace engine {

enum class PathStatus {
    Complete, ///< It reaches the goal, or the floor under it.
    Partial,  ///< It ends as near to the goal as the mesh allows.
    Invalid,  ///< It starts on no mesh.
};

/// A way across a navigation mesh. It holds its corners itself, so finding one never allocates.
struct NavPath {
    static constexpr int kMaxCorners = 32;

    PathStatus status = PathStatus::Invalid;
    int cornerCount = 0;
    std::array<Vec3, kMaxCorners> corners;

    bool IsComplete() const { return status == PathStatus::Complete; }

    /// From the start on; a very winding way is cut short.
    std::span<const Vec3> Corners() const { return std::span(corners).first(cornerCount); }
};

} // namespace engine
