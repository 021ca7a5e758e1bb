/*
 * Declares the tracker that reports to the application services, both an engine entity and an
 * `ITracker`. Construction starts an asynchronous check, and `OnDependenciesChecked` receives its
 * result and makes the tracker available. The event overloads differ only in the parameters they
 * build, and they share one path to the service.
 */
#pragma once

#include "services/tracking/ITracker.h"

namespace Zorvik::Tracking {

/// Sends to the application services. Whatever comes before their dependency check has succeeded is
/// dropped, not queued.
class AppServicesTracker final : public engine::Entity, public ITracker {
public:
    /// Begins the dependency check.
    AppServicesTracker();

    // Nothing is left to do, as the constructor has already begun the check.
    void Init() override {}
    void TrackScreen(Text screen) override;
    void TrackEvent(Text eventName) override;
    void TrackEvent(Text eventName, Text paramName, Text paramValue) override;
    void TrackEvent(Text eventName, Text paramName, int paramValue) override;
    void TrackEvent(Text eventName, Text paramName1, Text paramValue1, Text paramName2,
                    Text paramValue2) override;
    void TrackEvent(Text eventName, Text paramName1, Text paramValue1, Text paramName2,
                    int paramValue2) override;
    void TrackEvent(Text eventName, Text paramName1, int paramValue1, Text paramName2,
                    int paramValue2) override;
    void TrackEvent(Text eventName, Text paramName1, Text paramValue1, Text paramName2,
                    float paramValue2) override;
    void TrackEvent(Text eventName, Text paramName1, Text paramValue1, Text paramName2, Text paramValue2,
                    Text paramName3, Text paramValue3) override;
    void TrackEvent(Text eventName, Text paramName1, Text paramValue1, Text paramName2, Text paramValue2,
                    Text paramName3, int paramValue3) override;
    // The overload that the others lead to. A new condition on sending events belongs here.
    void TrackEvent(Text eventName, std::span<const sdk::AnalyticsParameter> parameters) override;
    void TrackUserProperty(Text propertyName, Text propertyValue) override;
    void SetCollectDataEnabled(bool isEnabled) override;
    void TrackLevelStart(int level) override;
    void TrackLevelCompleted(int level, int playTime) override;
    void TrackLevelFail(int level, int playTime) override;

private:
    void OnDependenciesChecked(sdk::DependencyStatus status);
    // Lets the fixed overloads pass their parameters as a braced list.
    void Send(Text eventName, std::initializer_list<sdk::AnalyticsParameter> parameters);

    bool canCollectData = true;
    // Becomes true only when the check succeeds, and is not reset.
    bool isAvailable = false;
};

} // namespace Zorvik::Tracking
