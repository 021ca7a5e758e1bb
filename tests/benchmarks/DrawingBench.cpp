/*
 * Times whole frames of a large scene, drawn into an offscreen window. The scene is a block of
 * YAML whose nested repeats multiply a few entries into a full street. The benchmark makes the
 * display, places the street, lets it run for a while and then times single frames.
 */
#include "engine/graphics/Stage.h"
#include "host/Display.h"
#include "tests/benchmarks/Bench.h"

namespace {

// A street of furnished, lamplit rooms over a lake: about 2500 meshes, some hundreds of them in view.
constexpr const char* kStreet = R"(
- {name: Camera, at: [1, 4, -9], turn: [22, -8, 0], Camera: {}, Atmosphere: {sky: DaySky}}
- {name: Lake, at: [0, -8, 0], size: [900, 1, 900], Mesh: {shape: quad, material: Water, castsShadow: false}}
- name: Row
  at: [-40, 0, -40]
  repeat: {count: 6, step: [0, 0, 20]}
  children:
    - name: Room
      repeat: {count: 5, step: [20, 0, 0]}
      children:
        - {name: Floor, at: [0, -0.5, 0], size: [16, 1, 20], Mesh: {material: Flagstone, castsShadow: false}}
        - name: Side
          repeat: {count: 2, turn: [0, 180, 0]}
          children:
            - {name: Wall, at: [8, 2, 0], size: [1, 4, 20], Mesh: {material: CastleWall}}
            - {name: Wing, at: [5.5, 2, 10], size: [5, 4, 1], Mesh: {material: Brick}}
            - {name: Merlon, at: [8, 4.4, -9], size: [1.2, 0.8, 1.1], repeat: {count: 10, step: [0, 0, 2]},
               Mesh: {shape: rounded, color: "#e4e0f0"}}
            - {name: Pillar, at: [7.3, 2, -7.5], size: [0.9, 4, 0.9], repeat: {count: 4, step: [0, 0, 5]},
               Mesh: {shape: cylinder, material: Plaster}}
            - {name: Crate, at: [5.5, 0.6, -5], size: 1.2, repeat: {count: 5, step: [-0.2, 0, 2.6]},
               Mesh: {shape: rounded, material: Crate}}
            - {name: Barrel, at: [3, 0.5, -3], size: [0.8, 1, 0.8], repeat: {count: 4, step: [0.2, 0, 3]},
               Mesh: {shape: puck, material: Red}}
            - {name: Ball, at: [3, 1.2, -3], size: 0.4, repeat: {count: 4, step: [0.2, 0, 3]},
               Mesh: {shape: sphere, material: Gold}}
            - {name: Spike, at: [0.3, 0.3, 2], size: [0.4, 0.6, 0.4], repeat: {count: 6, step: [0.4, 0, 0]},
               Mesh: {shape: cone, material: Steel}}
            - {name: Stone, at: [6.8, 0.2, -8], size: [0.7, 0.4, 0.6], repeat: {count: 5, step: [0, 0, 3.7]},
               Mesh: {shape: rock, color: "#b0a8b8"}}
            - {name: Pane, at: [4, 1, 7], size: [2, 2, 0.1], Mesh: {material: Glass}}
        - {template: Flame, at: [-7, 2.5, 0], Light: {color: "#ffa040", range: 7}}
)";

void DrawStreet(benchmark::State& state)
{
    BenchEngine engine;
    engine.Make<host::Display>(engine, host::WindowOptions{.isOffscreen = true});
    Place(kStreet);
    // These frames run untimed, so that work done only in the first frames after loading does not
    // count.
    RunFrames(40);
    Measure(state, [] { RunFrames(1); });
    // By the scene text, a side has 41 meshes and a room 2 * 41 + 1 = 83 with its floor. The 6 * 5
    // rooms and the lake make 2491, before anything that Flame adds.
    state.counters["meshes"] = static_cast<double>(engine::The<engine::Stage>().meshes.size());
}

// Wall time decides how many iterations run, and the CPU time reported covers all threads of the
// process, not just the one that calls RunFrames.
BENCHMARK(DrawStreet)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
