/*
 * Times an engine frame while a hundred tweens, or a hundred sleeping routines, are alive. Both
 * loads are endless, so the last timed frame carries as many as the first.
 */
#include "engine/scene/Behaviour.h"
#include "tests/benchmarks/Bench.h"

using namespace engine;

namespace {

Routine WaitForEver()
{
    while (true)
        co_await Seconds(0.1f);
}

void HundredRunningTweens(benchmark::State& state)
{
    BenchEngine theEngine;
    // A tween of finite loops would end during the run and leave later frames cheaper.
    for (int i = 0; i < 100; ++i)
        TweenPosition(Scenes().Create("Mover"), kUp, 1).WithLoops(kForever, Loop::Yoyo);
    Measure(state, [&] { theEngine.Frame(kFrame); });
}
BENCHMARK(HundredRunningTweens);

void HundredWaitingRoutines(benchmark::State& state)
{
    BenchEngine theEngine;
    for (int i = 0; i < 100; ++i)
        Scenes().Create("Waiter").Add<Behaviour>().StartRoutine(WaitForEver());
    Measure(state, [&] { theEngine.Frame(kFrame); });
}
BENCHMARK(HundredWaitingRoutines);

} // namespace
