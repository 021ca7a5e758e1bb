/*
 * Checks date arithmetic, server time and date formatting against a clock and a time zone that the
 * test controls. The fixture sets TZ for the whole process and gives the device a clock that reads
 * now, so a test moves time by changing that field. Expected values are local times, three hours
 * ahead of now.
 */
#include "core/extensions/DateTimeExtensions.h"
#include "core/text/Unicode.h"
#include "core/utils/TimeUtils.h"
#include "engine/device/Application.h"
#include "tests/core/CoreTest.h"

#include <cstdlib>

using namespace Zorvik::Core::Runtime;
using namespace Extensions::DateTimeExtensions;
using namespace std::chrono;
using Utils::TimeUtils;

namespace {

/// A device three hours east of Greenwich, whose clock shows 01:30 on Wednesday 15 May 2024.
class Calendar : public CoreTest {
protected:
    Calendar()
    {
        // The old value is copied before setenv, which may invalidate the pointer from getenv. In
        // a POSIX zone the sign is reversed, so EAST-3 lies east of Greenwich.
        if (const char* zone = std::getenv("TZ"))
            ownZone = zone;
        setenv("TZ", "EAST-3", 1);
        tzset();
        engine::Device().SetWallClock([this] { return now; });
    }

    ~Calendar() override
    {
        // A variable that was not set is removed again, as setting it to an empty text would not
        // be the same. tzset makes the C library take up the change.
        ownZone ? setenv("TZ", ownZone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    static DateTime InMay(int day, minutes time = 10h + 30min) { return DateTime(2024y / May / day, time); }

    // In UTC; three hours more give 01:30 on the next day, so a mix-up of UTC and local time shows
    // in the date as well.
    engine::WallTime now = sys_days(2024y / May / 14) + 22h + 30min;
    std::optional<std::string> ownZone;
};

TEST_F(Calendar, SecondsCountFrom2015AndAreCutTowardsIt)
{
    const DateTime epoch = TimeUtils::Jan1st2015;
    // 365 days of 86400 seconds; the 999 ms are dropped.
    EXPECT_EQ(TimeUtils::ConvertToTimeInSecond(DateTime(2016y / January / 1, 999ms)), 31'536'000u);
    // Cutting goes towards the epoch on both sides: -1.999 s gives -1, where rounding down would
    // give -2. The unsigned version wraps the same -1 to its largest value.
    EXPECT_EQ(TimeUtils::ConvertToTimeInSecondLong(epoch + -1999ms), -1);
    EXPECT_EQ(TimeUtils::ConvertToTimeInSecond(epoch + -1s), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(TimeUtils::ConvertToDateTime(std::numeric_limits<int>::max()),
              DateTime(2083y / January / 19, 3h + 14min + 7s));
}

TEST_F(Calendar, NothingLeavesTheYearsOneTo9999)
{
    const DateTime lastDay(9999y / December / 31);
    // The end of a month is the midnight that starts its last day. It must be found without
    // stepping into the next month, which does not exist here.
    EXPECT_EQ(EndOfMonth(lastDay + 5h), lastDay);
    EXPECT_THROW(Tomorrow(lastDay), std::out_of_range);
    EXPECT_THROW(Yesterday(DateTime(1y / January / 1, 23h)), std::out_of_range);
    EXPECT_THROW(DateTime(2023y / February / 29), std::out_of_range);
    EXPECT_THROW(TimeUtils::ConvertToDateTimeLong(std::numeric_limits<std::int64_t>::min()),
                 std::out_of_range);
}

TEST_F(Calendar, NowIsLocalTimeUntilAServerCorrectsIt)
{
    EXPECT_EQ(TimeUtils::GetCurrentDateTime(), InMay(15, 90min));
    // From 1 January 2015 to 15 May 2024 are 3422 days, or 295,660,800 seconds, and 01:30 adds
    // 5400.
    EXPECT_EQ(TimeUtils::GetCurrentTimeInSecond(), 295'666'200);

    // The server time is taken as seconds since 2015 and runs on with the device clock, so 2.5 s
    // later it reads 100,002.5. That is in the second day, whose midnight is 86,400.
    TimeUtils::Setup(100'000);
    now += 2500ms;
    EXPECT_EQ(TimeUtils::GetCurrentTimeInSecond(), 100'002);
    EXPECT_EQ(TimeUtils::GetCurrentTimeInMilisecond(), 100'002'500);
    EXPECT_EQ(TimeUtils::GetTodayMidnightTimeInSecond(), 86'400u);
    // These three still go by the device's date, not by the server time set above.
    EXPECT_TRUE(IsYesterday(InMay(14)) && IsToday(InMay(15)) && IsTomorrow(InMay(16)));
    EXPECT_FALSE(IsToday(InMay(14)));
}

TEST_F(Calendar, DaysOfTheWeek)
{
    const DateTime wednesday = InMay(15);
    // The week is the one whose Monday is the 13th, and its Sunday is the day before that Monday.
    // So Sunday the 19th also gives the 12th, and the next week's Friday is the 24th, not the
    // 17th.
    EXPECT_EQ(TimeUtils::GetThisWeekDay(wednesday, Monday), InMay(13));
    EXPECT_EQ(TimeUtils::GetThisWeekDay(wednesday, Sunday), InMay(12));
    EXPECT_EQ(TimeUtils::GetThisWeekDay(InMay(19), Sunday), InMay(12));
    EXPECT_EQ(TimeUtils::GetNextWeekDay(wednesday, Friday), InMay(24));
    EXPECT_EQ(TimeUtils::GetPreviousWeekDay(wednesday, Saturday), InMay(11));
    for (const auto& [day, next, latest] :
         {std::tuple(Wednesday, 22, 15), {Friday, 17, 10}, {Monday, 20, 13}}) {
        // The next day is strictly later and keeps the time of day, while the start of a week may
        // be the day itself and is cut to midnight.
        EXPECT_EQ(TimeUtils::NextDayOfWeek(wednesday, day), InMay(next));
        EXPECT_EQ(TimeUtils::StartOfWeek(wednesday, day), InMay(latest, 0h));
    }
    for (const auto& [day, name] : {std::pair(-1, ""), {0, "Sunday"}, {6, "Saturday"}, {7, ""}})
        EXPECT_EQ(TimeUtils::GetDayOfWeekName(day), name);
}

TEST_F(Calendar, MonthsAndMidnights)
{
    const DateTime leap(2024y / February / 10, 5h);
    EXPECT_EQ(FirstOfMonth(leap), DateTime(2024y / February / 1));
    EXPECT_EQ(EndOfMonth(leap), DateTime(2024y / February / 29));
    EXPECT_EQ(YesterdayMidnight(InMay(1)), DateTime(2024y / April / 30));
    EXPECT_EQ(TomorrowMidnight(InMay(31)), DateTime(2024y / June / 1));
    // Both ends belong to the range.
    EXPECT_TRUE(IsBetween(leap, leap, leap) && !IsBetween(leap, leap + 1s, leap + 2s));
    EXPECT_TRUE(IsLaterDate(leap + 1s, leap) && IsOlderDate(leap, leap + 1s) && IsSameDay(leap + 1s, leap));
}

TEST_F(Calendar, DurationsShowTheirTwoLargestParts)
{
    // Parts that are zero are skipped, so 86401 shows days and seconds. Of 90061 = 1d 1h 1m 1s
    // only the first two parts remain. The separator after a part stays even when nothing follows
    // it.
    const std::pair<std::int64_t, std::string_view> cases[] = {
        {-5, "0s"},
        {0, "0s"},
        {59, "59s"},
        {60, "1m "},
        {61, "1m 1s"},
        {3600, "1h:"},
        {3601, "1h:1s"},
        {3661, "1h:1m"},
        {86400, "1d:"},
        {86401, "1d:1s"},
        {86461, "1d:1m"},
        {90061, "1d:1h"},
        {std::numeric_limits<std::int64_t>::max(), "106751991167300d:15h"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeUtils::FormatTime(seconds), text);
}

TEST_F(Calendar, DatesAreWrittenByPattern)
{
    const DateTime date = InMay(5, 23h);
    const std::pair<std::string (*)(DateTime), std::string_view> cases[] = {
        {ToDdMmYySlash, "05/05/24"},     {ToDdMmYyDot, "05.05.24"},     {ToDdMmYyHyphen, "05-05-24"},
        {ToDdMmYyyySlash, "05/05/2024"}, {ToDdMmYyyyDot, "05.05.2024"}, {ToDdMmYyyyHyphen, "05-05-2024"}};
    for (const auto& [write, text] : cases)
        EXPECT_EQ(write(date), text);
    EXPECT_EQ(ToDdMmYyyyWithSep(DateTime(1y / February / 3), "·"), "03·02·0001");
    // The separator becomes part of the pattern, so its HH is replaced by the hour, 23.
    EXPECT_EQ(ToDdMmYyWithSep(date, " HH "), "05 23 05 23 24");
    EXPECT_EQ(Text::FormatDate(date, TimeUtils::GetDateTimeFormat()), "05/May/2024 23:00:00");
}

} // namespace
