/*
 * Answers questions about dates, steps them by days and writes them as day-month-year text. The
 * relative checks read the clock at each call, step that moment by a day if needed, and leave the
 * comparison to IsSameDay, which ignores the time. The text functions with a fixed separator all
 * pass through the two WithSep functions, which build a pattern for Text::FormatDate.
 */
#include "core/extensions/DateTimeExtensions.h"

#include "core/text/Unicode.h"

#include <fmt/core.h>

namespace Zorvik::Core::Runtime::Extensions::DateTimeExtensions {

using namespace std::chrono;

bool IsBetween(DateTime date, DateTime from, DateTime to)
{
    return from <= date && date <= to;
}

DateTime Midnight(DateTime date)
{
    return date.Midnight();
}

DateTime FirstOfMonth(DateTime date)
{
    return DateTime(date.Date().year() / date.Date().month() / 1);
}

DateTime EndOfMonth(DateTime date)
{
    // The calendar's `last` picks the day, so February 2024 gives the 29th. The result is that
    // day's midnight: 15:00 on the 29th already lies after it, which matters when this is the
    // upper end for IsBetween.
    return DateTime(date.Date().year() / date.Date().month() / last);
}

DateTime Yesterday(DateTime date)
{
    return date + days(-1);
}

DateTime Tomorrow(DateTime date)
{
    return date + days(1);
}

DateTime YesterdayMidnight(DateTime date)
{
    return Yesterday(date).Midnight();
}

DateTime TomorrowMidnight(DateTime date)
{
    return Tomorrow(date).Midnight();
}

bool IsSameDay(DateTime date, DateTime compareDate)
{
    return date.Date() == compareDate.Date();
}

bool IsLaterDate(DateTime date, DateTime compareDate)
{
    return date > compareDate;
}

bool IsOlderDate(DateTime date, DateTime compareDate)
{
    return date < compareDate;
}

bool IsToday(DateTime date)
{
    return IsSameDay(date, DateTime::Now());
}

bool IsTomorrow(DateTime date)
{
    return IsSameDay(date, Tomorrow(DateTime::Now()));
}

bool IsYesterday(DateTime date)
{
    return IsSameDay(date, Yesterday(DateTime::Now()));
}

std::string ToDdMmYySlash(DateTime date)
{
    return ToDdMmYyWithSep(date, "/");
}

std::string ToDdMmYyDot(DateTime date)
{
    return ToDdMmYyWithSep(date, ".");
}

std::string ToDdMmYyHyphen(DateTime date)
{
    return ToDdMmYyWithSep(date, "-");
}

std::string ToDdMmYyyySlash(DateTime date)
{
    return ToDdMmYyyyWithSep(date, "/");
}

std::string ToDdMmYyyyDot(DateTime date)
{
    return ToDdMmYyyyWithSep(date, ".");
}

std::string ToDdMmYyyyHyphen(DateTime date)
{
    return ToDdMmYyyyWithSep(date, "-");
}

std::string ToDdMmYyWithSep(DateTime date, std::string_view separator)
{
    // Both {0} take the same separator, so "/" gives the pattern "dd/MM/yy".
    return Text::FormatDate(date, fmt::format("dd{0}MM{0}yy", separator));
}

std::string ToDdMmYyyyWithSep(DateTime date, std::string_view separator)
{
    return Text::FormatDate(date, fmt::format("dd{0}MM{0}yyyy", separator));
}

} // namespace Zorvik::Core::Runtime::Extensions::DateTimeExtensions
