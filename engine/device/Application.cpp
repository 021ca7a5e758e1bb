/*
 * Serves device requests on the host: vibration and web addresses end up in the log, and the time
 * comes from a supplied clock or the engine's uptime.
 */
#include "engine/device/Application.h"

#include "engine/Engine.h"
#include "engine/device/Log.h"

namespace engine {

void Application::Vibrate() const
{
    LogInfo("The device vibrates");
}

void Application::OpenUrl(const std::string& url) const
{
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        LogError("Not a web address: {}", url);
        return;
    }
    LogInfo("Opening {}", url);
    if (profile.opensBrowser && browser)
        browser(url);
}

WallTime Application::Now() const
{
    using namespace std::chrono;
    constexpr sys_days kFixedStart = 2025y / January / 1;
    // An uptime of 90.5 seconds gives 00:01:30.5 on that day. Rounding is needed because a
    // floating-point duration does not convert to a clock's whole ticks by itself.
    return wallClock ? wallClock() : kFixedStart + round<microseconds>(duration<double>(Time().Uptime()));
}

Application& Device()
{
    return The<Application>();
}

} // namespace engine
