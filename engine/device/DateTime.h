#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// A reading of a local clock in the years 1 to 9999. It knows no time zone, so a day is always 24 hours.
/// Whatever would leave those years throws `std::out_of_range`.
class DateTime {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    explicit DateTime(std::chrono::year_month_day date, Ticks timeOfDay = {});

    /// What the device's clock shows, in its time zone.
    static DateTime Now();

    std::chrono::year_month_day Date() const { return std::chrono::year_month_day(Day()); }
    std::chrono::weekday Weekday() const { return std::chrono::weekday(Day()); }
    DateTime Midnight() const { return DateTime(Date()); }

    template <class Rep, class Period>
    DateTime operator+(std::chrono::duration<Rep, Period> span) const
    {
        RequireWithinCalendar(span);
        return Plus(std::chrono::duration_cast<Ticks>(span));
    }

    Ticks operator-(DateTime earlier) const { return time - earlier.time; }
    auto operator<=>(const DateTime&) const = default;

private:
    /// Comes before any conversion to ticks, which could overflow.
    static void RequireWithinCalendar(std::chrono::duration<double> span);

    std::chrono::local_days Day() const { return std::chrono::floor<std::chrono::days>(time); }
    DateTime Plus(Ticks span) const;

    std::chrono::local_time<Ticks> time;
};

} // namespace engine
