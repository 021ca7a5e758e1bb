/*
 * Times physics and navigation in two settings: a floor of 600 separate boxes, and a walled-off
 * room crossed by a row of pillars. The scene is built before Measure, so only the frame, query,
 * switch or bake itself is timed.
 */
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "tests/benchmarks/Bench.h"

using namespace engine;

namespace {

/// A floor of 600 tiles, 20 across and 30 deep.
SceneObject& PlaceTiles()
{
    SceneObject& zone = Scenes().Create("Zone");
    for (int i = 0; i < 600; ++i) {
        SceneObject& tile = Scenes().Create("Tile", zone);
        // Integer division picks the row: tile 599 lies at x = 19 * 2 = 38 and z = 29 * 2 = 58.
        // Boxes one unit high, centred at -0.5, put the walking surface at y = 0.
        tile.SetPosition({i % 20 * 2, -0.5f, i / 20 * 2});
        tile.Add<BoxCollider>().size = {2, 1, 2};
    }
    return zone;
}

void PlaceRoom()
{
    Place(R"(
- {name: Area, at: [0, 2, 0], size: [40, 4, 40], NavArea: {}}
- {name: Floor, at: [0, -0.5, 0], size: [40, 1, 40], BoxCollider: {}}
- {name: Pillar, at: [-15, 1.5, -12], size: [3, 3, 2], BoxCollider: {}, repeat: {count: 7, step: [5, 0, 4]}}
- {name: Bot, at: [-18, 0, -18], NavAgent: {}})");
}

void FrameOfARunAmong600Boxes(benchmark::State& state)
{
    BenchEngine theEngine;
    PlaceTiles();
    RigidBody& body = *Place(R"(
- {name: Runner, at: [10, 0, 30], RigidBody: {isRotationFrozen: true, friction: 0},
   CapsuleCollider: {center: [0, 0.8, 0], radius: 0.3, height: 1.6}})")
                           .Find<RigidBody>();
    Measure(state, [&] {
        // The velocity is the tangent of a circle about (20, 0, 30). At the start (10, 0, 30) the
        // cross product is (0, 0, -10), which becomes (0, 0, -7.5). The vertical speed is passed
        // through unchanged, so falling stays with the physics.
        const Vec3 circling = Normalized(cross(kUp, Vec3(20, 0, 30) - body.Position())) * 7.5f;
        body.SetVelocity({circling.x, body.Velocity().y, circling.z});
        // Each straight step along a tangent ends slightly farther out, so the runner is put back
        // before the drift takes it off the floor.
        if (Time().FrameCount() % 500 == 0)
            body.SetPosition({10, 0, 30});
        theEngine.Frame(kFrame);
    });
}
BENCHMARK(FrameOfARunAmong600Boxes);

void RayAmong600Boxes(benchmark::State& state)
{
    BenchEngine theEngine;
    PlaceTiles();
    // The ray sinks from y = 3 to the floor at 30 times its direction, near (18, 0, 33), well
    // inside the tiles and the range of 200.
    Measure(state, [] { benchmark::DoNotOptimize(CastRay({3, 3, 3}, {0.5f, -0.1f, 1}, 200)); });
}
BENCHMARK(RayAmong600Boxes);

void SwitchingAZoneOf600Boxes(benchmark::State& state)
{
    BenchEngine theEngine;
    SceneObject& zone = PlaceTiles();
    Measure(state, [&] {
        zone.SetActive(false);
        zone.SetActive(true);
        // A query after the switch also times any work that is put off until the boxes are next
        // needed.
        benchmark::DoNotOptimize(AnyInSphere(Vec3(0), 1));
    });
}
BENCHMARK(SwitchingAZoneOf600Boxes);

void BakingA40By40Room(benchmark::State& state)
{
    BenchEngine theEngine;
    PlaceRoom();
    Measure(state, [&area = Named<NavArea>("Area")] { NavMesh baked(area); });
}
BENCHMARK(BakingA40By40Room)->Unit(benchmark::kMillisecond);

void PathAcrossTheRoom(benchmark::State& state)
{
    BenchEngine theEngine;
    PlaceRoom();
    NavPath path;
    Measure(state, [&path, &bot = Named<NavAgent>("Bot")] { bot.FindPath({18, 0, 17}, path); });
}
BENCHMARK(PathAcrossTheRoom);

} // namespace
