#pragma once

#include <string_view>

/// The names of the game's analytics events.
struct AnalyticsEvent {
    static constexpr std::string_view loading_start = "loading_start";
    static constexpr std::string_view loading_remote_completed = "loading_remote_completed";
    static constexpr std::string_view loading_loaded = "loading_loaded";
    static constexpr std::string_view check_point_completed = "check_point_completed";
    static constexpr std::string_view replay = "replay";
    static constexpr std::string_view revive = "revive";
    static constexpr std::string_view skip = "skip";
    static constexpr std::string_view use_booster = "use_booster";
};

/// The names of their parameters.
struct AnalyticsParameter {
    static constexpr std::string_view check_point = "check_point";
    static constexpr std::string_view die = "die";
    static constexpr std::string_view booster_type = "booster_type";
};

/// Sends the event `name` with a checkpoint's number as its one parameter.
void TrackAtCheckPoint(std::string_view name, int checkPoint);
