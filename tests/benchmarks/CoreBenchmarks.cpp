/*
 * Times the core managers through their public entry points. The benchmarks share a pattern: build
 * an engine with the managers placed in its scene, add objects to it, then hand Measure one small
 * piece of work. Counter serves both as the thing ticked and as the event listener, so the
 * callbacks add next to nothing to the cost of reaching them.
 */
#include "core/CoreTypes.h"
#include "core/events/EventManager.h"
#include "core/pool/FastPoolManager.h"
#include "core/tick/TickManager.h"
#include "core/tick/TickableBehaviour.h"
#include "tests/benchmarks/Bench.h"

using namespace engine;
using namespace Zorvik::Core::Runtime;

namespace {

struct Counter final : TickManager::TickableBehaviour {
    void OnTickableUpdated(float /*dt*/) override { ++count; }
    void OnEvent(const EventManager::GameEvent& /*event*/) { ++count; }

    long count = 0;
};

struct CoreEngine : BenchEngine {
    CoreEngine()
    {
        // The types must be registered before Place, which looks up UpdateManager and
        // FastPoolManager by name.
        RegisterCoreTypes(Types());
        Place("[{template: UpdateManager}, {name: Pools, FastPoolManager: {}}]");
    }
};

void HundredTickables(benchmark::State& state)
{
    CoreEngine theEngine;
    for (int i = 0; i < 100; ++i)
        Scenes().Create("Tickable").Add<Counter>();
    Measure(state, [&] { theEngine.Frame(kFrame); });
}
BENCHMARK(HundredTickables);

void RaiseToTenListeners(benchmark::State& state)
{
    CoreEngine theEngine;
    for (int i = 0; i < 10; ++i)
        EventManager::EventManager::Instance().AddListener<EventManager::GameEvent>(
            {Scenes().Create("Listener").Add<Counter>(), &Counter::OnEvent});
    Measure(state, [] { EventManager::EventManager::Instance().Raise(EventManager::GameEvent()); });
}
BENCHMARK(RaiseToTenListeners);

void PoolTakeAndReturn(benchmark::State& state)
{
    CoreEngine theEngine;
    SceneObject& bullet = Scenes().Create("Bullet");
    // The pool lookup is timed along with the take and the return, while anything created on first
    // use falls into the warm-up.
    Measure(state, [&] {
        const auto pool = Pool::FastPoolManager::GetPool(bullet, true);
        pool->FastDestroy(pool->FastInstantiate());
    });
}
BENCHMARK(PoolTakeAndReturn);

void SingletonInstance(benchmark::State& state)
{
    CoreEngine theEngine;
    Measure(state, [] { benchmark::DoNotOptimize(TickManager::TickManager::Instance().Get()); });
}
BENCHMARK(SingletonInstance);

} // namespace
