/*
 * Converts between the engine's dates and seconds since the start of 2015, and finds days of the
 * week around a date. Setup stores how far the server is ahead of the device, and the GetCurrent
 * methods add that offset to the device's clock. The conversions and the weekday methods work on
 * the time given and leave the offset out.
 */
#include "core/utils/TimeUtils.h"

#include "engine/Engine.h"

#include <fmt/core.h>

namespace Zorvik::Core::Runtime::Utils {
namespace {

using namespace std::chrono;
using engine::DateTime;

// Kept as an engine subsystem, so it starts at 0 with each new engine and Setup must run again.
struct ServerOffset {
    int seconds = 0;
};

// Sunday counts as 0 for the wanted day but 7 for the date. From a Wednesday, Friday is 5 - 3 = 2
// days on and Sunday is 0 - 3, three days back.
days DaysToThisWeekDay(DateTime date, weekday day)
{
    return days(day.c_encoding()) - days(date.Weekday().iso_encoding());
}

} // namespace

int& TimeUtils::deltaSecondsWithServer()
{
    return engine::The<ServerOffset>().seconds;
}

void TimeUtils::Setup(int currentTimeServer)
{
    // Positive when the server is ahead: 1000 there and 990 here stores 10.
    deltaSecondsWithServer() =
        static_cast<int>(currentTimeServer - ConvertToTimeInSecondLong(DateTime::Now()));
}

std::uint64_t TimeUtils::ConvertToTimeInSecond(DateTime time)
{
    return static_cast<std::uint64_t>(ConvertToTimeInSecondLong(time));
}

std::int64_t TimeUtils::ConvertToTimeInSecondLong(DateTime time)
{
    // The cast drops fractions towards zero, so 1.9 seconds gives 1 and -1.9 gives -1.
    return duration_cast<seconds>(time - Jan1st2015).count();
}

DateTime TimeUtils::ConvertToDateTime(int timeSecond)
{
    return ConvertToDateTimeLong(timeSecond);
}

DateTime TimeUtils::ConvertToDateTimeLong(std::int64_t timeSecond)
{
    return Jan1st2015 + seconds(timeSecond);
}

int TimeUtils::GetCurrentTimeInSecond()
{
    return static_cast<int>(ConvertToTimeInSecondLong(DateTime::Now()) + deltaSecondsWithServer());
}

std::int64_t TimeUtils::GetCurrentTimeInMilisecond()
{
    // The offset is added as a duration, which turns its seconds into milliseconds before the
    // count is taken.
    return (duration_cast<milliseconds>(DateTime::Now() - Jan1st2015) + seconds(deltaSecondsWithServer()))
        .count();
}

DateTime TimeUtils::GetCurrentDateTime()
{
    return DateTime::Now() + seconds(deltaSecondsWithServer());
}

std::uint64_t TimeUtils::GetTodayMidnightTimeInSecond()
{
    // The server's clock picks the day, so near midnight it may differ from the device's date.
    return GetMidnightTimeOfDate(GetCurrentDateTime());
}

std::uint64_t TimeUtils::GetMidnightTimeOfDate(DateTime date)
{
    return ConvertToTimeInSecond(date.Midnight());
}

std::string TimeUtils::GetDateTimeFormat()
{
    return fmt::format("{} {}", dateFormat, timeFormat);
}

DateTime TimeUtils::NextDayOfWeek(DateTime from, DayOfWeek dayOfWeek)
{
    // Weekday differences wrap into 0 to 6, so the same day needs its own case to give 7. From
    // Wednesday to Monday is 5.
    return from + (dayOfWeek == from.Weekday() ? days(7) : dayOfWeek - from.Weekday());
}

std::string_view TimeUtils::GetDayOfWeekName(int day)
{
    constexpr std::string_view kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    return day >= 0 && day < std::ssize(kNames) ? kNames[day] : "";
}

std::string TimeUtils::FormatTime(std::int64_t timeInSeconds)
{
    if (timeInSeconds < 1)
        return "0s";

    struct Unit {
        std::int64_t count;
        char letter;
        std::string_view markWhenFirst;
    };
    const seconds time(timeInSeconds);
    // Whole days are taken out first, which keeps the hours below 24.
    const hh_mm_ss rest(time % days(1));

    // The buffer is shared by all calls, so they must not overlap. The caller gets a copy.
    strBuilder.clear();
    for (const Unit& unit : {Unit{time / days(1), 'd', ":"}, Unit{rest.hours().count(), 'h', ":"},
                             Unit{rest.minutes().count(), 'm', " "}, Unit{rest.seconds().count(), 's', ""}}) {
        if (unit.count == 0)
            continue;
        const bool isFirst = strBuilder.empty();
        fmt::format_to(std::back_inserter(strBuilder), "{}{}", unit.count, unit.letter);
        // The second unit ends the text without its mark: 93784 seconds is 1d 2h 3m 4s and gives
        // "1d:2h".
        if (!isFirst)
            break;
        strBuilder += unit.markWhenFirst;
    }
    return strBuilder;
}

DateTime TimeUtils::GetThisWeekDay(DateTime currentDate, DayOfWeek dow)
{
    return currentDate + DaysToThisWeekDay(currentDate, dow);
}

DateTime TimeUtils::GetNextWeekDay(DateTime currentDate, DayOfWeek dow)
{
    // From a Wednesday, Monday is -2 + 7, so five days on.
    return currentDate + (DaysToThisWeekDay(currentDate, dow) + weeks(1));
}

DateTime TimeUtils::GetPreviousWeekDay(DateTime currentDate, DayOfWeek dow)
{
    return currentDate + (DaysToThisWeekDay(currentDate, dow) - weeks(1));
}

DateTime TimeUtils::StartOfWeek(DateTime dt, DayOfWeek startOfWeek)
{
    // The difference is 0 to 6, so this never moves forward: a Wednesday with weeks from Monday
    // goes back 2 days.
    return dt.Midnight() + -(dt.Weekday() - startOfWeek);
}

} // namespace Zorvik::Core::Runtime::Utils
