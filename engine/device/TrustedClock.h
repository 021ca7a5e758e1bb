#pragma once

#include "engine/device/DateTime.h"

#include <functional>

namespace engine {

/// The date and time, out of the user's reach: the device's clock is read once and carried forward on one
/// that cannot be set.
class TrustedClock {
public:
    using Monotonic = std::function<std::chrono::duration<double>()>;

    /// Follows the engine's uptime, so that runs repeat.
    TrustedClock();

    explicit TrustedClock(Monotonic monotonic);

    DateTime Now() const { return start + (monotonic() - startReading); }

private:
    Monotonic monotonic;
    DateTime start;
    std::chrono::duration<double> startReading;
};

/// A real monotonic clock, which goes on while the device sleeps.
std::chrono::duration<double> TimeSinceBoot();

} // namespace engine
