/*
 * Counts time in whole seconds, shows it as minutes and seconds, and stores it after each second
 * counted, so that the clock goes on from there when it is next loaded. OnFrame gathers frame time
 * until a second is full, and CountSecond then carries into the minutes.
 */
#include "game/flow/hud/TimeMap.h"

#include "engine/canvas/Text.h"
#include "engine/data/Fields.h"
#include "engine/device/Clock.h"
#include "engine/device/SettingsStore.h"

#include <algorithm>
#include <fmt/core.h>
#include <limits>

namespace {

constexpr std::string_view kMinutesKey = "timeMinutes";
constexpr std::string_view kSecondsKey = "timeSecond";
constexpr int kLastSecond = 59;

} // namespace

void TimeMap::Describe(engine::Fields<TimeMap>& fields)
{
    fields.Required("txtTotalTime", &TimeMap::txtTotalTime);
}

void TimeMap::OnFirstFrame()
{
    LoadTime();
    UpdateTimeDisplay();
}

void TimeMap::OnFrame()
{
    // Holds the part of the current second gone by, in seconds, so it is below 1 between frames.
    timeMilisecond += engine::Time().FrameTime();
    if (timeMilisecond >= 1) {
        // What is beyond the full second is dropped, so a stall counts as one second.
        timeMilisecond = 0;
        CountSecond();
        SaveTime();
    }
    UpdateTimeDisplay();
}

void TimeMap::CountSecond()
{
    // At 4:59 the next second gives 5:00. Once the minutes reach the largest int, the clock stands
    // still at 59 seconds instead of overflowing.
    if (timeSecond < kLastSecond) {
        ++timeSecond;
    } else if (timeMinutes < std::numeric_limits<int>::max()) {
        timeSecond = 0;
        ++timeMinutes;
    }
}

void TimeMap::LoadTime()
{
    const auto& settings = engine::Settings();
    // One key without the other counts as nothing stored, and the clock starts from zero.
    const bool isStored = settings.Has(kMinutesKey) && settings.Has(kSecondsKey);
    timeMinutes = isStored ? std::max(settings.GetInt(kMinutesKey, 0), 0) : 0;
    // A stored 75 becomes 59 and a -3 becomes 0, which keeps the seconds in the range that
    // CountSecond and the display expect.
    timeSecond = isStored ? std::clamp(settings.GetInt(kSecondsKey, 0), 0, kLastSecond) : 0;
}

void TimeMap::SaveTime() const
{
    auto& settings = engine::Settings();
    settings.SetInt(kMinutesKey, timeMinutes);
    settings.SetInt(kSecondsKey, timeSecond);
    settings.Flush();
}

void TimeMap::ResetTime()
{
    timeMinutes = 0;
    timeSecond = 0;
    timeMilisecond = 0;
    SaveTime();
    UpdateTimeDisplay();
}

void TimeMap::UpdateTimeDisplay()
{
    txtTotalTime->SetText(GetFormattedTime());
}

std::string TimeMap::GetFormattedTime() const
{
    // Minutes are not folded into hours: 75 minutes and 4 seconds read 75:04.
    return fmt::format("{}:{:02}", timeMinutes, timeSecond);
}
