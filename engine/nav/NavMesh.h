#pragma once

#include "engine/nav/NavBake.h"
#include "engine/nav/NavPath.h"
#include "engine/scene/LayerMask.h"

class dtNavMeshQuery;

namespace engine {

/// The baked ground of one area, and the questions that agents ask of it.
class NavMesh {
public:
    explicit NavMesh(const NavArea& area);

    void FindPath(Vec3 start, Vec3 goal, NavPath& path) const;

    /// Where a walk from `start` straight towards `goal` ends when it slides along the mesh's edges.
    Vec3 Slide(Vec3 start, Vec3 goal) const;

private:
    /// A point on the mesh, with its polygon.
    struct Spot {
        unsigned polygon = 0;
        Vec3 point{0};
    };

    std::optional<Spot> Nearest(Vec3 point, Vec3 reach) const;
    std::optional<Vec3> FloorUnder(Vec3 point, float depth) const;

    Extent extent;
    LayerMask layers;
    float stepHeight;
    float rim; ///< How far the floor may reach beyond the mesh, which keeps clear of walls and brinks.
    DetourMesh mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
};

} // namespace engine
