#pragma once

#include "engine/EngineTypes.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/TypeRegistry.h"
#include "tests/support/Allocations.h"
#include "tests/support/Folders.h"
#include "tests/support/Scenery.h"

#include <benchmark/benchmark.h>

/// A fresh engine with its own types and the shipped assets.
struct BenchEngine : engine::Engine {
    BenchEngine()
    {
        Make<engine::AssetLibrary>(std::vector{ShippedAssets()});
        engine::RegisterEngineTypes(engine::Types());
    }
};

/// Times `work` after a warm-up, and reports how often it allocates.
template <class Work>
void Measure(benchmark::State& state, Work work)
{
    for (int i = 0; i < 3; ++i)
        work();
    const std::size_t before = AllocationCount();
    for ([[maybe_unused]] auto iteration : state)
        work();
    const auto allocations = static_cast<double>(AllocationCount() - before);
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}
