#pragma once

#include "engine/nav/NavPath.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace engine {

/// Walks its object, whose origin is at its feet, across the `NavArea` that it stands in.
/// Placing the object warps the agent.
class NavAgent final : public Component {
public:
    float speed = 3.5f;
    float turnSpeed = 540; ///< Degrees a second.
    float radius = 0.5f;   ///< Walking agents keep this clear of each other.
    float stopWithin = 0;  ///< It halts this far from its destination.

    /// The agent walks as near to `point` as it can get. Cheap to repeat on every frame.
    void SetDestination(Vec3 point);

    /// Finds the way from here to `goal`, or to the floor under a goal in the air.
    void FindPath(Vec3 goal, NavPath& path) const;

    static void Describe(Fields<NavAgent>& fields);

private:
    friend class Navigation;

    void OnEnabled() override;
    void OnDisabled() override;
    void Walk(float seconds);
    Vec3 NextStride(float reach);
    bool Jostles(const NavAgent& other) const;
    bool IsWaitingForItsSpot() const;
    Vec3 Sidestep(Vec3 stride) const;
    void TurnTowards(Vec3 direction, float seconds);

    std::optional<Vec3> destination;
    NavPath route;
    int nextCorner = 0;

    /// Where the last stride ended. Anywhere else, or with none, the route is out of date.
    std::optional<Vec3> routePosition;
};

} // namespace engine
