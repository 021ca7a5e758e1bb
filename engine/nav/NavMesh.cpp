/*
 * Answers path and slide questions on one baked mesh. Both begin with Nearest, which puts the
 * agent on a polygon, and give up if there is none: FindPath leaves the path Invalid, Slide
 * returns the start. Detour knows only the mesh, so FloorUnder casts rays at the scenery itself,
 * to bring a goal down to its floor and the end of a slide back onto it.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavArea.h"
#include "engine/physics/Physics.h"

#include <DetourNavMeshQuery.h>

namespace engine {
namespace {

constexpr int kSearchNodes = 1024;
constexpr int kLongestCorridor = 256;

/// An agent placed this near to the mesh steps onto it.
constexpr Vec3 kAgentReach{2, 2, 2};

/// A goal higher above the floor than this is flying, not jumping.
constexpr float kHighestJump = 6;

const dtQueryFilter kAnyGround;

} // namespace

NavMesh::NavMesh(const NavArea& area)
    : extent(area.WorldExtent()), layers(area.layers), stepHeight(area.stepHeight),
      rim(area.agentRadius + 2 * kNavCellSize), mesh(BakeNavMesh(area, extent)),
      query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery)
{
    // Without a mesh the query stays uninitialised, which is why Nearest must test `mesh` before
    // using it.
    if (mesh && dtStatusFailed(query->init(mesh.get(), kSearchNodes)))
        throw std::bad_alloc();
}

void NavMesh::FindPath(Vec3 start, Vec3 goal, NavPath& path) const
{
    path.status = PathStatus::Invalid;
    path.cornerCount = 0;
    const std::optional<Spot> from = Nearest(start, kAgentReach);
    if (!from)
        return;

    const Vec3 foot = FloorUnder(goal, kHighestJump).value_or(goal);
    std::optional<Spot> to = extent.Holds(foot) ? Nearest(foot, {rim, stepHeight, rim}) : std::nullopt;
    // The search box is square and its corners lie 1.41 rims away, so the distance is checked as
    // well.
    const bool isGoalOnMesh = to && length(Flat(to->point - foot)) <= rim;
    // The reach is a half size, so the area's whole size covers the box from wherever the goal is
    // clamped to. If even that finds nothing, the path ends where it starts.
    if (!to)
        to = Nearest(clamp(foot, extent.low, extent.high), extent.high - extent.low).value_or(*from);

    std::array<dtPolyRef, kLongestCorridor> corridor;
    int count = 0;
    query->findPath(from->polygon, to->polygon, &from->point.x, &to->point.x, &kAnyGround, corridor.data(),
                    &count, kLongestCorridor);
    if (count == 0)
        return;
    query->findStraightPath(&from->point.x, &to->point.x, corridor.data(), count, &path.corners[0].x, nullptr,
                            nullptr, &path.cornerCount, NavPath::kMaxCorners);
    // If the goal's polygon cannot be reached, the corridor ends at another one, which the last
    // entry shows.
    path.status =
        isGoalOnMesh && corridor[count - 1] == to->polygon ? PathStatus::Complete : PathStatus::Partial;
}

Vec3 NavMesh::Slide(Vec3 start, Vec3 goal) const
{
    const std::optional<Spot> from = Nearest(start, kAgentReach);
    if (!from)
        return start;
    std::array<dtPolyRef, 16> crossed;
    int count = 0;
    Vec3 end = from->point;
    query->moveAlongSurface(from->polygon, &from->point.x, &goal.x, &kAnyGround, &end.x, crossed.data(),
                            &count, static_cast<int>(crossed.size()));

    // The mesh knows the height only roughly; feet belong on the floor itself.
    end.y = from->point.y;
    return FloorUnder(end, 2 * stepHeight).value_or(end);
}

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 point, Vec3 reach) const
{
    Spot spot;
    if (mesh)
        query->findNearestPoly(&point.x, &reach.x, &kAnyGround, &spot.polygon, &spot.point.x);
    return spot.polygon != 0 ? std::optional(spot) : std::nullopt;
}

std::optional<Vec3> NavMesh::FloorUnder(Vec3 point, float depth) const
{
    // Starts a step higher, to find a floor slightly above the point too: a step of 0.4 and a
    // depth of 0.8 make a ray of 1.2.
    const auto hit = CastRayAtScenery(point + kUp * stepHeight, -kUp, stepHeight + depth, layers);
    return hit ? std::optional(hit->point) : std::nullopt;
}

} // namespace engine
