/*
 * Builds local calendar times and keeps them from year 1 up to, but not including, year 10000.
 * Sums pass a coarse check in floating point before the conversion to ticks and an exact one after
 * it. The constructor uses the same path for its time of day.
 */
#include "engine/device/DateTime.h"

#include "engine/device/Application.h"

#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

using namespace std::chrono;

constexpr local_days kCalendarStart{1y / January / 1};
constexpr local_days kCalendarEnd{10000y / January / 1};

void Require(bool isWithinCalendar)
{
    if (!isWithinCalendar)
        throw std::out_of_range("not a date of the years 1 to 9999");
}

} // namespace

DateTime::DateTime(year_month_day date, Ticks timeOfDay)
{
    // `ok` is tested first because the conversion to days means nothing for a date such as 30
    // February.
    Require(date.ok() && local_days(date) >= kCalendarStart && local_days(date) < kCalendarEnd);
    time = local_days(date);
    *this = *this + timeOfDay;
}

DateTime DateTime::Now()
{
    const WallTime now = Device().Now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // The offset is added before the split into days: 23:30 UTC at +3600 seconds reads 00:30 on
    // the next day.
    return DateTime(1970y / January / 1, floor<Ticks>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

void DateTime::RequireWithinCalendar(duration<double> span)
{
    // The spare day absorbs floating-point rounding. The whole calendar is about 3.2e18 ticks, so
    // a span that passes fits in 64 bits; NaN fails the comparison and is refused.
    Require(abs(span) < kCalendarEnd - kCalendarStart + days(1));
}

DateTime DateTime::Plus(Ticks span) const
{
    DateTime result = *this;
    result.time += span;
    Require(result.time >= kCalendarStart && result.time < kCalendarEnd);
    return result;
}

} // namespace engine
