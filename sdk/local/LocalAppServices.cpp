/*
 * Answers the dependency check through the courier and hands analytics straight to the journal.
 */
#include "sdk/local/LocalAppServices.h"

namespace sdk {

void LocalAppServices::CheckDependencies(engine::Callback<DependencyStatus> onChecked)
{
    courier.After(profile.dependencyDelay, [this, onChecked] {
        // The status is read on delivery, not when asked. The token follows the answer, and only
        // if the services are available.
        onChecked(profile.dependencies);
        if (profile.dependencies == DependencyStatus::Available)
            tokenReceived("local-token");
    });
}

void LocalAppServices::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters)
{
    journal.WriteEvent(name, parameters);
}

void LocalAppServices::SetUserProperty(std::string_view name, std::string_view value)
{
    journal.WriteUserProperty(name, value);
}

} // namespace sdk
