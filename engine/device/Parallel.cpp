/*
 * Spreads indices over threads that each claim the next free one until none is left, then reports
 * the first failure by index.
 */
#include "engine/device/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace engine {

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work)
{
    if (count == 0)
        return;

    // One slot for each index lets threads store failures without a lock.
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };

    std::vector<std::jthread> workers;
    // The calling thread works too: 3 items on 8 processors start 2 workers. An unknown processor
    // count is 0 and starts none.
    while (workers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
        workers.emplace_back(takeTurns);
    takeTurns();
    // Destroying the threads joins them, so `failures` is complete before it is read.
    workers.clear();

    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace engine
