/*
 * Bakes and then walks the agents in each Agents phase, so that a mesh baked in a frame can serve
 * its agents at once. MeshAt may bake as well, under the same limit of one attempt a frame.
 */
#include "engine/nav/Navigation.h"

#include "engine/Engine.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Callback.h"

namespace engine {

Navigation::Navigation(Engine& engine)
{
    engine.On(Phase::Agents, [this] { Update(); });
}

const NavMesh* Navigation::MeshAt(Vec3 point)
{
    for (NavArea* area : areas) {
        if (area->WorldExtent().Holds(point)) {
            BakeIfDue(*area);
            return area->mesh.get();
        }
    }
    return nullptr;
}

void Navigation::Update()
{
    for (NavArea* area : areas)
        BakeIfDue(*area);
    for (NavAgent* agent : agents)
        agent->Walk(Time().FrameTime());
}

void Navigation::BakeIfDue(NavArea& area)
{
    if (area.mesh || lastBakingFrame == Time().FrameCount())
        return;
    // Set ahead of the baking, so that an attempt that throws also uses up the frame.
    lastBakingFrame = Time().FrameCount();
    Guarded(&area, [&] { area.mesh = std::make_unique<NavMesh>(area); });
}

} // namespace engine
