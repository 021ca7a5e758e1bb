#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Engine;
class NavAgent;
class NavArea;
class NavMesh;

/// The running areas and agents. It bakes one area a frame, so that a zone with many comes on without a
/// hitch.
class Navigation {
public:
    explicit Navigation(Engine& engine);

    void Add(NavArea& area) { areas.push_back(&area); }
    void Remove(NavArea& area) { std::erase(areas, &area); }
    void Add(NavAgent& agent) { agents.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(agents, &agent); }

    std::span<NavAgent* const> Agents() const { return agents; }

    /// Null outside every area, and in one that still waits for its turn to be baked.
    const NavMesh* MeshAt(Vec3 point);

private:
    void Update();
    void BakeIfDue(NavArea& area);

    std::vector<NavArea*> areas;
    std::vector<NavAgent*> agents;
    std::optional<std::uint64_t> lastBakingFrame;
};

} // namespace engine
