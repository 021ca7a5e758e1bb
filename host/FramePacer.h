#pragma once

#include <chrono>
#include <optional>

namespace host {

/// Holds a frame rate by sleeping.
class FramePacer {
public:
    /// Sleeps until the next frame is due and gives its length in seconds. A stall counts as a short
    /// frame, so that the game does not play on unseen.
    float AwaitFrame(std::optional<int> framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
};

} // namespace host
