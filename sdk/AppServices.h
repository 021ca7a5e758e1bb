#pragma once

#include "engine/data/EnumNames.h"
#include "engine/scene/Callback.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>

namespace sdk {

enum class DependencyStatus { Available, SwitchedOff, Outdated, Missing };

constexpr engine::EnumNames<DependencyStatus, 4> NamesOf(DependencyStatus)
{
    using enum DependencyStatus;
    return {{{"Available", Available},
             {"SwitchedOff", SwitchedOff},
             {"Outdated", Outdated},
             {"Missing", Missing}}};
}

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// The application services: their dependency check, analytics and push messages. Their remote
/// configuration is `RemoteValues`. Callbacks come between frames, never inside the call that caused them.
class AppServices {
public:
    static constexpr std::string_view kScreenViewEvent = "screen_view";
    static constexpr std::string_view kScreenNameParameter = "screen_name";

    virtual ~AppServices() = default;

    virtual std::string Name() const = 0;

    /// Checks, and mends where it can, what the services need of the device.
    virtual void CheckDependencies(engine::Callback<DependencyStatus> onChecked) = 0;

    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

    engine::Signal<const std::string&> tokenReceived;
    engine::Signal<const std::string&> messageReceived;
};

} // namespace sdk
