#pragma once

#include "engine/physics/ConvexShape.h"

#include <memory>

class dtNavMesh;

namespace engine {

class NavArea;

using DetourMesh = std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)>;

/// The side of the squares that the ground is measured in.
inline constexpr float kNavCellSize = 0.25f;

/// Bakes the scenery within `extent` with the area's measures. Null when there is nowhere to stand.
DetourMesh BakeNavMesh(const NavArea& area, const Extent& extent);

} // namespace engine
