/*
 * Walks an agent along a route over the navigation mesh. Walk searches for a route if the old one
 * no longer fits, takes a stride towards the next corner, bends it around agents in the way,
 * slides it along the mesh and turns the object. `routePosition` ties the steps together: the
 * route and its next corner hold only while the agent stands exactly there.
 */
#include "engine/nav/NavAgent.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/Navigation.h"

#include <algorithm>

namespace engine {
namespace {

/// Nearer than this, a corner is reached.
constexpr float kArrival = 0.01f;

/// The most of its stride that an agent spends on giving way, so that it always gets on.
constexpr float kSidestepShare = 0.8f;

} // namespace

void NavAgent::SetDestination(Vec3 point)
{
    // Repeating the same point keeps the route; a new one forces a search on the next walk.
    if (destination != point)
        routePosition.reset();
    destination = point;
}

void NavAgent::FindPath(Vec3 goal, NavPath& path) const
{
    if (const NavMesh* mesh = The<Navigation>().MeshAt(Position()))
        mesh->FindPath(Position(), goal, path);
    else
        path = {};
}

void NavAgent::Describe(Fields<NavAgent>& fields)
{
    fields.Optional("speed", &NavAgent::speed);
    fields.Optional("turnSpeed", &NavAgent::turnSpeed);
    fields.Optional("radius", &NavAgent::radius);
    fields.Optional("stopWithin", &NavAgent::stopWithin);
    fields.Check("no measure may be negative", [](const NavAgent& agent) {
        return agent.speed >= 0 && agent.turnSpeed >= 0 && agent.radius >= 0 && agent.stopWithin >= 0;
    });
}

void NavAgent::OnEnabled()
{
    The<Navigation>().Add(*this);
}

void NavAgent::OnDisabled()
{
    The<Navigation>().Remove(*this);
}

void NavAgent::Walk(float seconds)
{
    // With `stopWithin` at 0 the distance test never holds, and the agent goes on until its
    // corners run out.
    if (!destination || speed * seconds <= 0 || distance(Position(), *destination) < stopWithin)
        return;
    const Vec3 start = Position();
    const NavMesh* mesh = The<Navigation>().MeshAt(start);
    if (!mesh)
        return;
    // An empty `routePosition` differs from any position, so a reset and a warp both lead to a
    // search.
    if (routePosition != start) {
        mesh->FindPath(start, *destination, route);
        nextCorner = 1;
        routePosition = start;
    }

    if (IsWaitingForItsSpot())
        return;
    const Vec3 stride = NextStride(speed * seconds);
    if (stride == Vec3(0))
        return;
    const Vec3 sidestep = Sidestep(stride);
    // The bent stride is scaled back to its first length, so giving way changes the direction
    // asked for and not the speed.
    SetPosition(mesh->Slide(start, start + Normalized(stride + sidestep) * length(stride)));
    TurnTowards(stride, seconds);

    const bool isRouteSpent = nextCorner == NavPath::kMaxCorners;
    // A sidestep leaves the route, and a route that used up all its corners may stop short of the
    // goal, so either calls for a new search.
    routePosition = sidestep == Vec3(0) && !isRouteSpent ? std::optional(Position()) : std::nullopt;
}

// With a reach of 0.05, a corner 0.3 away gives a stride of 0.05, and one 0.03 away gives 0.03 and
// moves on to the next corner; the rest of the reach is dropped. Zero means that the route is
// done.
Vec3 NavAgent::NextStride(float reach)
{
    for (; nextCorner < route.cornerCount; ++nextCorner) {
        const Vec3 way = Flat(route.corners[nextCorner] - Position());
        if (length(way) > reach)
            return normalize(way) * reach;
        if (length(way) > kArrival) {
            ++nextCorner;
            return way;
        }
    }
    return Vec3(0);
}

bool NavAgent::Jostles(const NavAgent& other) const
{
    return &other != this && distance(Position(), other.Position()) < radius + other.radius;
}

// True when an agent that touches this one already stands at the route's end. Waiting keeps agents
// with a shared goal from pushing on without end.
bool NavAgent::IsWaitingForItsSpot() const
{
    return !route.Corners().empty() &&
           std::ranges::any_of(The<Navigation>().Agents(), [&](const NavAgent* other) {
               return Jostles(*other) &&
                      distance(route.Corners().back(), other->Position()) < radius + other->radius;
           });
}

Vec3 NavAgent::Sidestep(Vec3 stride) const
{
    Vec3 push{0};
    for (const NavAgent* other : The<Navigation>().Agents()) {
        // Keeping to the right settles a meeting head on.
        if (Jostles(*other))
            push += Normalized(Flat(Position() - other->Position())) + cross(kUp, normalize(stride)) / 2.0f;
    }
    // For a stride of (0, 0, 1) and an agent straight ahead, the push is (0.5, 0, -1) and the
    // sidestep about (0.36, 0, -0.72), which leaves 0.28 forward. With nobody near it is exactly
    // zero, which Walk tests for.
    return Normalized(push) * length(stride) * kSidestepShare;
}

void NavAgent::TurnTowards(Vec3 direction, float seconds)
{
    const Quat wanted = RotationFacing(direction);
    // The angle divides, so it must not be zero. At 540 degrees a second, 0.02 seconds covers 10.8
    // of a 90 degree turn, a share of 0.12; Slerp clamps shares above 1.
    if (const float angle = AngleBetween(Object().Rotation(), wanted); angle > 0)
        Object().SetRotation(Slerp(Object().Rotation(), wanted, turnSpeed * seconds / angle));
}

} // namespace engine
