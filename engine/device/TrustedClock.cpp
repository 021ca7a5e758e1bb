/*
 * Takes the first readings from which a `TrustedClock` counts, and offers the time since boot as a
 * source.
 */
#include "engine/device/TrustedClock.h"

#include "engine/device/Clock.h"

#include <ctime>

namespace engine {

TrustedClock::TrustedClock() : TrustedClock([] { return std::chrono::duration<double>(Time().Uptime()); }) {}

// Reads through `this->monotonic`, because the parameter has been moved from by then.
TrustedClock::TrustedClock(Monotonic monotonic)
    : monotonic(std::move(monotonic)), start(DateTime::Now()), startReading(this->monotonic())
{
}

std::chrono::duration<double> TimeSinceBoot()
{
    std::timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

} // namespace engine
