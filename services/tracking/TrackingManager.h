#pragma once

#include "core/singleton/Singleton.h"
#include "services/tracking/ITracker.h"

namespace Zorvik::Tracking {

/// `SecondaryAnalytics` stands for no tracker.
enum class TrackerType : std::uint8_t { AppServices, SecondaryAnalytics };

/// Passes analytics on to every configured tracker. Before the manager has woken, nothing is sent.
class TrackingManager final : public Core::Runtime::Singleton::Singleton<TrackingManager> {
public:
    static constexpr Core::Runtime::Singleton::SingletonAttribute kSingleton{"TrackingManager", true};

    /// The application services have reported their dependencies available.
    bool services_init = false;
    std::vector<TrackerType> trackerTypes;

    static void Describe(engine::Fields<TrackingManager>& fields);

    int ExecutionOrder() const override { return -5000; }
    void Init() override;

    /// While this is off, only screens are tracked.
    static bool CanCollectUserData();
    static void SetEnableUserDataCollected(bool isEnabled);

    static void TrackScreen(std::string_view screen);

    /// Takes the parameters of any `ITracker::TrackEvent`: names and values in turn, or a list.
    template <class... Parameters>
    static void TrackEvent(std::string_view eventName, const Parameters&... parameters)
    {
        for (const auto& tracker : CollectingTrackers())
            tracker->TrackEvent(eventName, parameters...);
    }

    static void TrackUserProperty(std::string_view propertyName, std::string_view propertyValue);
    static void TrackLevelStart(int level);
    static void TrackLevelCompleted(int level, int playTime);
    static void TrackLevelFail(int level, int playTime);

private:
    using Trackers = std::span<const std::unique_ptr<ITracker>>;

    static Trackers AllTrackers();
    static Trackers CollectingTrackers() { return CanCollectUserData() ? AllTrackers() : Trackers(); }

    std::vector<std::unique_ptr<ITracker>> trackers;
};

} // namespace Zorvik::Tracking
