/*
 * The interface through which the tracking manager drives its back ends without knowing their
 * classes. Calls carry names and values as views, so an implementation that keeps a text must copy
 * it.
 */
#pragma once

#include "sdk/AppServices.h"

namespace Zorvik::Tracking {

/// One analytics back end.
class ITracker {
public:
    using Text = std::string_view;

    // The manager owns its trackers through pointers to this interface, so deleting them needs a
    // virtual destructor.
    virtual ~ITracker() = default;

    // Called once by the manager, straight after construction.
    virtual void Init() = 0;
    virtual void TrackScreen(Text screen) = 0;
    virtual void TrackEvent(Text eventName) = 0;
    virtual void TrackEvent(Text eventName, Text paramName, Text paramValue) = 0;
    virtual void TrackEvent(Text eventName, Text paramName, int paramValue) = 0;
    virtual void TrackEvent(Text eventName, Text paramName1, Text paramValue1, Text paramName2,
                            Text paramValue2) = 0;
    virtual void TrackEvent(Text eventName, Text paramName1, Text paramValue1, Text paramName2,
                            int paramValue2) = 0;
    virtual void TrackEvent(Text eventName, Text paramName1, int paramValue1, Text paramName2,
                            int paramValue2) = 0;
    virtual void TrackEvent(Text eventName, Text paramName1, Text paramValue1, Text paramName2,
                            float paramValue2) = 0;
    virtual void TrackEvent(Text eventName, Text paramName1, Text paramValue1, Text paramName2,
                            Text paramValue2, Text paramName3, Text paramValue3) = 0;
    virtual void TrackEvent(Text eventName, Text paramName1, Text paramValue1, Text paramName2,
                            Text paramValue2, Text paramName3, int paramValue3) = 0;
    // For parameter lists that no fixed overload fits. The span owns nothing and is good only
    // during the call.
    virtual void TrackEvent(Text eventName, std::span<const sdk::AnalyticsParameter> parameters) = 0;
    virtual void TrackUserProperty(Text propertyName, Text propertyValue) = 0;
    // The manager passes on each change of consent to every tracker, including those that are not
    // ready yet.
    virtual void SetCollectDataEnabled(bool isEnabled) = 0;
    virtual void TrackLevelStart(int level) = 0;
    virtual void TrackLevelCompleted(int level, int playTime) = 0;
    virtual void TrackLevelFail(int level, int playTime) = 0;
};

} // namespace Zorvik::Tracking
