/*
 * Turns the scenery inside an area's box into a Detour navigation mesh by way of Recast.
 * BakeNavMesh drives the steps: WalkableGround voxelises the collision shapes and keeps the cells
 * where an agent fits, regions of that ground become outlines and then polygons, and ToDetour
 * packs these into a single tile. Each step reads what an earlier one made, so their order is
 * fixed. Owned frees the intermediate results on the way out, also when Require throws because a
 * step failed.
 */
#include "engine/nav/NavBake.h"

#include "engine/Engine.h"
#include "engine/nav/NavArea.h"
#include "engine/physics/CollisionSpace.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr float kCellHeight = 0.1f;
// An upward part of 0.7 is a slope of about 45.6 degrees, so a ramp of 45 degrees, at 0.707, still
// counts as floor.
constexpr float kLeastUpOfAFloor = 0.7f;
// Counted in cells of 0.25 by 0.25: these 8 cover half a square unit, and the 400 below cover 25.
constexpr int kSmallestIslandCells = 8;
constexpr int kMergedRegionCells = 400;
constexpr float kOutlineErrorCells = 1.0f;
constexpr int kLongestEdgeCells = 48;
constexpr float kHeightSampleSpacing = 1.5f;
constexpr float kHeightError = 0.2f;

template <class T>
std::unique_ptr<T, void (*)(T*)> Owned(T* made, void (*release)(T*))
{
    return {made, release};
}

void Require(bool hasWorked)
{
    if (!hasWorked)
        throw std::runtime_error("The navigation mesh could not be baked");
}

int Cells(float length, float cellSize)
{
    // Rounds to the nearest whole cell: a height of 1.8 over 0.1 gives 18, but a radius of 0.1
    // over 0.25 gives 0.
    return static_cast<int>(std::lround(length / cellSize));
}

/// A round shape counts as the box around it.
void Rasterize(rcContext& context, const ConvexShape& shape, int climb, rcHeightfield& field)
{
    const glm::mat3 axes = glm::mat3_cast(shape.rotation);
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 u = axes[(axis + 1) % 3] * shape.halfSize[(axis + 1) % 3];
        const Vec3 v = axes[(axis + 2) % 3] * shape.halfSize[(axis + 2) % 3];
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 normal = axes[axis] * side;
            const Vec3 middle = shape.center + normal * shape.halfSize[axis];
            const std::array corners{middle - u - v, middle + u - v, middle + u + v, middle - u + v};
            // The kind comes from the computed normal and not from the winding, so one order of
            // corners serves both sides. Faces that cannot be walked on are still drawn, because
            // they block.
            const unsigned char kind = normal.y > kLeastUpOfAFloor ? RC_WALKABLE_AREA : RC_NULL_AREA;
            for (const int i : {1, 2})
                Require(rcRasterizeTriangle(&context, &corners[0].x, &corners[i].x, &corners[i + 1].x, kind,
                                            field, climb));
        }
    }
}

auto WalkableGround(rcContext& context, const NavArea& area, const Extent& extent)
{
    const int height = Cells(area.agentHeight, kCellHeight);
    const int climb = Cells(area.stepHeight, kCellHeight);
    int columns = 0;
    int rows = 0;
    rcCalcGridSize(&extent.low.x, &extent.high.x, kNavCellSize, &columns, &rows);

    const auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, columns, rows, &extent.low.x, &extent.high.x, kNavCellSize,
                                kCellHeight));
    // Triggers and colliders with a rigid body are passed over, so they leave no mark on the mesh.
    for (const ColliderProxy* proxy : The<CollisionSpace>().Near(extent, area.layers))
        if (proxy->IsScenery())
            Rasterize(context, proxy->shape, climb, *field);
    // The first pass makes an obstacle walkable if its top is within a climb of the walkable
    // ground below it. The second must follow, to take away spans without headroom, those just
    // added included.
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    auto ground = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, height, climb, *field, *ground));
    // Moves the edges in by the radius, 2 cells for 0.5, because a path is walked by the agent's
    // centre.
    Require(rcErodeWalkableArea(&context, Cells(area.agentRadius, kNavCellSize), *ground));
    return ground;
}

DetourMesh ToDetour(const NavArea& area, const rcPolyMesh& polygons, const rcPolyMeshDetail& heights)
{
    // A Detour filter skips polygons without a flag, so each gets 1.
    const std::vector<unsigned short> walkable(polygons.npolys, 1);
    dtNavMeshCreateParams source{};
    source.verts = polygons.verts;
    source.vertCount = polygons.nverts;
    source.polys = polygons.polys;
    source.polyAreas = polygons.areas;
    source.polyFlags = walkable.data();
    source.polyCount = polygons.npolys;
    source.nvp = polygons.nvp;
    source.detailMeshes = heights.meshes;
    source.detailVerts = heights.verts;
    source.detailVertsCount = heights.nverts;
    source.detailTris = heights.tris;
    source.detailTriCount = heights.ntris;
    source.walkableHeight = area.agentHeight;
    source.walkableRadius = area.agentRadius;
    source.walkableClimb = area.stepHeight;
    std::ranges::copy(polygons.bmin, source.bmin);
    std::ranges::copy(polygons.bmax, source.bmax);
    source.cs = kNavCellSize;
    source.ch = kCellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&source, &data, &size));
    DetourMesh mesh(dtAllocNavMesh(), dtFreeNavMesh);
    // The flag hands `data` over to the mesh, which frees it along with the tile.
    Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
    return mesh;
}

} // namespace

DetourMesh BakeNavMesh(const NavArea& area, const Extent& extent)
{
    rcContext context(false);
    const auto ground = WalkableGround(context, area, extent);
    Require(rcBuildDistanceField(&context, *ground));
    Require(rcBuildRegions(&context, *ground, 0, kSmallestIslandCells, kMergedRegionCells));

    const auto outlines = Owned(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *ground, kOutlineErrorCells, kLongestEdgeCells, *outlines));
    if (outlines->nconts == 0)
        return {nullptr, dtFreeNavMesh};

    const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    const auto heights = Owned(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(
        rcBuildPolyMeshDetail(&context, *polygons, *ground, kHeightSampleSpacing, kHeightError, *heights));
    return ToDetour(area, *polygons, *heights);
}

} // namespace engine
