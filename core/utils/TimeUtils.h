#pragma once

#include "engine/device/DateTime.h"

#include <string>

namespace Zorvik::Core::Runtime::Utils {

/// Counts local time in whole seconds from the start of 2015, in step with a server once `Setup` has run.
/// A result outside the years 1 to 9999 throws `std::out_of_range`.
class TimeUtils {
public:
    using DateTime = engine::DateTime;
    using DayOfWeek = std::chrono::weekday;

    static inline const DateTime Jan1st2015{std::chrono::January / 1 / 2015};
    static constexpr std::string_view dateFormat = "dd/MMM/yyyy";
    static constexpr std::string_view timeFormat = "HH:mm:ss";
    static constexpr int secondsPerDay = 86400;
    static constexpr int secondsPerMinute = 60;
    static constexpr int secondsPerHour = 3600;
    static constexpr int secondPerWeek = 604800;

    static void Setup(int currentTimeServer);

    /// Wraps around for a time before 2015.
    static std::uint64_t ConvertToTimeInSecond(DateTime time);
    static std::int64_t ConvertToTimeInSecondLong(DateTime time);
    static DateTime ConvertToDateTime(int timeSecond);
    static DateTime ConvertToDateTimeLong(std::int64_t timeSecond);

    // By the server's clock.
    static int GetCurrentTimeInSecond();
    static std::int64_t GetCurrentTimeInMilisecond();
    static DateTime GetCurrentDateTime();
    static std::uint64_t GetTodayMidnightTimeInSecond();

    static std::uint64_t GetMidnightTimeOfDate(DateTime date);
    static std::string GetDateTimeFormat();

    /// One to seven days on.
    static DateTime NextDayOfWeek(DateTime from, DayOfWeek dayOfWeek);

    /// Sunday is 0. Empty for a number that is no day.
    static std::string_view GetDayOfWeekName(int day);

    /// The two largest units that are not 0, such as "1d:5m" or "2m 3s". One alone keeps its mark: "1h:".
    static std::string FormatTime(std::int64_t timeInSeconds);

    /// Weeks run from Monday to Sunday, but the Sunday given is the one before that Monday.
    static DateTime GetThisWeekDay(DateTime currentDate, DayOfWeek dow);
    static DateTime GetNextWeekDay(DateTime currentDate, DayOfWeek dow);
    static DateTime GetPreviousWeekDay(DateTime currentDate, DayOfWeek dow);

    /// The midnight that began the latest `startOfWeek`, which may be today's.
    static DateTime StartOfWeek(DateTime dt, DayOfWeek startOfWeek);

private:
    static int& deltaSecondsWithServer();

    static inline std::string strBuilder;
};

} // namespace Zorvik::Core::Runtime::Utils
