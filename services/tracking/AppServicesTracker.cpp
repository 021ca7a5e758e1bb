/*
 * Turns the typed tracking calls into lists of named parameters and logs them with the application
 * services. The short `TrackEvent` overloads build their parameters and go through `Send` to the
 * overload that takes a span, where events are held back until the services are available. The
 * constructor starts the dependency check, and its success opens that gate and raises
 * `services_init` on the manager, for which the remote configuration waits.
 */
#include "services/tracking/AppServicesTracker.h"

#include "engine/Engine.h"
#include "engine/device/Log.h"
#include "services/tracking/TrackingManager.h"

namespace Zorvik::Tracking {
namespace {

// The one instance that the engine holds, looked up at each use rather than kept.
sdk::AppServices& Service()
{
    return engine::The<sdk::AppServices>();
}

// These overloads settle the type that the service receives. Text is copied into the parameter, so
// the caller's view need not outlive the call.
sdk::AnalyticsParameter Parameter(std::string_view name, std::string_view value)
{
    return {std::string(name), std::string(value)};
}

// Widened to 64 bits, which loses nothing.
sdk::AnalyticsParameter Parameter(std::string_view name, int value)
{
    return {std::string(name), std::int64_t{value}};
}

// Widened to double, which is exact for a float.
sdk::AnalyticsParameter Parameter(std::string_view name, float value)
{
    return {std::string(name), double{value}};
}

} // namespace

AppServicesTracker::AppServicesTracker()
{
    Service().CheckDependencies({*this, [this](auto status) { OnDependenciesChecked(status); }});
}

// On failure both flags stay false, so this tracker goes on dropping events and does not announce
// the services.
void AppServicesTracker::OnDependenciesChecked(sdk::DependencyStatus status)
{
    if (status != sdk::DependencyStatus::Available) {
        engine::LogInfo("Not all dependencies of {} were resolved: {}", Service().Name(),
                        engine::NameOf(status));
        return;
    }
    engine::LogInfo("{} initialised correctly", Service().Name());
    // Set before `services_init`, so whoever reacts to the manager's flag finds this tracker
    // already sending.
    isAvailable = true;
    TrackingManager::Instance()->services_init = true;
}

// A screen is an ordinary event with the service's predefined names, so it passes the same gate as
// the others.
void AppServicesTracker::TrackScreen(Text screen)
{
    TrackEvent(sdk::AppServices::kScreenViewEvent, sdk::AppServices::kScreenNameParameter, screen);
}

void AppServicesTracker::TrackEvent(Text eventName)
{
    // The empty braces give an empty list, hence an event without parameters.
    Send(eventName, {});
}

void AppServicesTracker::TrackEvent(Text eventName, Text paramName, Text paramValue)
{
    Send(eventName, {Parameter(paramName, paramValue)});
}

void AppServicesTracker::TrackEvent(Text eventName, Text paramName, int paramValue)
{
    Send(eventName, {Parameter(paramName, paramValue)});
}

void AppServicesTracker::TrackEvent(Text eventName, Text paramName1, Text paramValue1, Text paramName2,
                                    Text paramValue2)
{
    Send(eventName, {Parameter(paramName1, paramValue1), Parameter(paramName2, paramValue2)});
}

void AppServicesTracker::TrackEvent(Text eventName, Text paramName1, Text paramValue1, Text paramName2,
                                    int paramValue2)
{
    Send(eventName, {Parameter(paramName1, paramValue1), Parameter(paramName2, paramValue2)});
}

void AppServicesTracker::TrackEvent(Text eventName, Text paramName1, int paramValue1, Text paramName2,
                                    int paramValue2)
{
    Send(eventName, {Parameter(paramName1, paramValue1), Parameter(paramName2, paramValue2)});
}

void AppServicesTracker::TrackEvent(Text eventName, Text paramName1, Text paramValue1, Text paramName2,
                                    float paramValue2)
{
    Send(eventName, {Parameter(paramName1, paramValue1), Parameter(paramName2, paramValue2)});
}

void AppServicesTracker::TrackEvent(Text eventName, Text paramName1, Text paramValue1, Text paramName2,
                                    Text paramValue2, Text paramName3, Text paramValue3)
{
    Send(eventName, {Parameter(paramName1, paramValue1), Parameter(paramName2, paramValue2),
                     Parameter(paramName3, paramValue3)});
}

void AppServicesTracker::TrackEvent(Text eventName, Text paramName1, Text paramValue1, Text paramName2,
                                    Text paramValue2, Text paramName3, int paramValue3)
{
    Send(eventName, {Parameter(paramName1, paramValue1), Parameter(paramName2, paramValue2),
                     Parameter(paramName3, paramValue3)});
}

// Every event of this class ends here, so this one check covers them all.
void AppServicesTracker::TrackEvent(Text eventName, std::span<const sdk::AnalyticsParameter> parameters)
{
    if (isAvailable)
        Service().LogEvent(eventName, parameters);
}

void AppServicesTracker::TrackUserProperty(Text propertyName, Text propertyValue)
{
    // User properties do not pass through `TrackEvent` and need a check of their own.
    if (isAvailable)
        Service().SetUserProperty(propertyName, propertyValue);
}

void AppServicesTracker::SetCollectDataEnabled(bool isEnabled)
{
    if (isAvailable)
        canCollectData = isEnabled;
}

// The level goes out as text, not as a number: level 7 is sent as "7".
void AppServicesTracker::TrackLevelStart(int level)
{
    TrackEvent("play_level", "level", std::to_string(level));
}

// Mixes both kinds: level 7 played for 42 sends "level" as the text "7" and "play_time" as the
// integer 42.
void AppServicesTracker::TrackLevelCompleted(int level, int playTime)
{
    TrackEvent("finish_level", "level", std::to_string(level), "play_time", playTime);
}

void AppServicesTracker::TrackLevelFail(int level, int playTime)
{
    TrackEvent("fail_level", "level", std::to_string(level), "play_time", playTime);
}

// Views the braced list as a span. The list's array lives until the caller's full expression ends,
// which is enough as long as nothing keeps the span.
void AppServicesTracker::Send(Text eventName, std::initializer_list<sdk::AnalyticsParameter> parameters)
{
    TrackEvent(eventName, std::span(parameters));
}

} // namespace Zorvik::Tracking
