#include "host/FramePacer.h"

#include <algorithm>
#include <thread>

namespace host {
namespace {

constexpr int kDefaultRate = 60;
constexpr float kLongestFrame = 0.1f;
constexpr float kLatenessForgiven = 0.2f; // As a share of the period.

} // namespace

float FramePacer::AwaitFrame(std::optional<int> framesPerSecond)
{
    using Seconds = std::chrono::duration<float>;
    const Seconds period(1.0f / static_cast<float>(std::max(framesPerSecond.value_or(kDefaultRate), 1)));
    const Clock::time_point due = lastFrame + std::chrono::duration_cast<Clock::duration>(period);
    const Clock::time_point now = Clock::now();

    // A frame that is about on time lasts exactly one period, which keeps it in step with the physics.
    if (Seconds(now - due) < period * kLatenessForgiven) {
        std::this_thread::sleep_until(due);
        lastFrame = due;
        return period.count();
    }
    const Seconds length = now - lastFrame;
    lastFrame = now;
    return std::min(length.count(), kLongestFrame);
}

} // namespace host
