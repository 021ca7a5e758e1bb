/*
 * Counts the game's starts in the settings and asks for a rating on the second one. The buttons
 * light the stars and hide the panel; only five stars go on to the review service.
 */
#include "game/flow/screens/RatingPanel.h"

#include "core/utils/WaitUtils.h"
#include "engine/data/Fields.h"
#include "engine/device/Log.h"
#include "engine/device/SettingsStore.h"
#include "services/AppReviewManager.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::string_view kStartsKey = "rate";
constexpr int kAskingStart = 2;
constexpr float kHideDelay = 0.5f;

} // namespace

void RatingPanel::Describe(engine::Fields<RatingPanel>& fields)
{
    fields.Base<BaseUI>();
    fields.Required("stars", &RatingPanel::stars);
    fields.Operation("SetStart", &RatingPanel::SetStart);
    fields.Operation("FourStar", &RatingPanel::FourStar);
    fields.Operation("FiveStart", &RatingPanel::FiveStart);
}

void RatingPanel::OnFirstFrame()
{
    StartRoutine(CountStart());
}

engine::Routine RatingPanel::CountStart()
{
    co_await WaitUtils::Wait0p1Sec;
    SetStart(0);

    auto& settings = engine::Settings();
    // A negative stored count is taken as 0, and the upper limit keeps the addition from
    // overflowing. A stored 1 becomes 2, which opens the panel.
    count = std::clamp(settings.GetInt(kStartsKey, 0), 0, std::numeric_limits<int>::max() - 1) + 1;
    engine::LogInfo("{}", count);
    settings.SetInt(kStartsKey, count);
    // Equality rather than "at least", so later starts do not ask again.
    if (count == kAskingStart)
        Show();
}

void RatingPanel::SetStart(int star)
{
    // Lights the first `star` images: 4 lights places 0 to 3, and 0 turns them all off.
    for (int place = 0; const auto& image : stars)
        image->SetActive(place++ < star);
}

void RatingPanel::FourStar()
{
    if (!IsVisible())
        return;
    SetStart(4);
    After(kHideDelay, [this] { Hide(); });
    Hide();
}

void RatingPanel::FiveStart()
{
    // One rating a showing: the five stars stay lit for a moment, and another tap would ask twice.
    const bool isGiven = !stars.empty() && stars.back()->IsActive();
    if (!IsVisible() || isGiven)
        return;
    SetStart(5);
    After(kHideDelay, [this] { Hide(); });
    AppReviewManager::Instance()->RateAndReview();
}
