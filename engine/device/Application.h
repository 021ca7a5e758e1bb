#pragma once

#include "engine/device/DeviceProfile.h"
#include "engine/math/Math.h"

#include <chrono>
#include <functional>
#include <optional>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

/// The application's view of the device that it runs on. The host fills in what is real; the rest comes
/// from the device profile.
class Application {
public:
    explicit Application(DeviceProfile profile = {}) : profile(std::move(profile)) {}

    const DeviceProfile& Profile() const { return profile; }
    engine::Platform Platform() const { return profile.platform; }
    const std::string& Identifier() const { return profile.identifier; }

    /// In pixels.
    Vec2 ScreenSize() const { return screenSize; }
    void SetScreenSize(Vec2 pixels) { screenSize = pixels; }
    float DotsPerInch() const { return profile.dotsPerInch; }

    /// Pixels for each density-independent unit, which is 1/160 inch.
    float Density() const { return profile.dotsPerInch / 160; }

    engine::Reachability Reachability() const { return profile.reachability; }
    void SetReachability(engine::Reachability value) { profile.reachability = value; }

    /// A desktop has no motor, so this only leaves a line in the log.
    void Vibrate() const;

    /// Logs the address, and hands it to the browser if the profile allows that. Only web addresses pass.
    void OpenUrl(const std::string& url) const;
    void SetBrowser(std::function<void(const std::string& url)> open) { browser = std::move(open); }

    /// Frames a second; none leaves the pace to the host.
    std::optional<int> TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int rate) { targetFrameRate = rate; }

    /// Until a clock is handed in, this is a fixed date plus the engine's uptime, so that runs repeat.
    WallTime Now() const;
    void SetWallClock(std::function<WallTime()> clock) { wallClock = std::move(clock); }

private:
    DeviceProfile profile;
    Vec2 screenSize{1280, 720};
    std::optional<int> targetFrameRate;
    std::function<void(const std::string&)> browser;
    std::function<WallTime()> wallClock;
};

/// The running engine's application services: with the default profile, unless they were made with
/// another before their first use.
Application& Device();

} // namespace engine
