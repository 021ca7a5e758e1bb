/*
 * Runs the full-screen card from opening to closing. Open covers the game and starts the
 * countdown; after that, each Services phase either redraws the card or, once the close button has
 * been pressed, takes it down and reports the result. The button only records whether the
 * countdown was over, so the callback never runs inside the click.
 */
#include "sdk/local/AdCard.h"

#include "engine/Engine.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/UiImage.h"

#include <cmath>

namespace sdk {

AdCard::AdCard(engine::Engine& engine) : engine(engine)
{
    engine.On(engine::Phase::Services, [this] { Advance(); });
}

void AdCard::Open(AdFormat format, float countdown, std::function<void(bool)> onClose)
{
    isRewarded = format == AdFormat::Rewarded;
    duration = countdown;
    endTime = engine.Time().Uptime() + countdown;
    closeCallback = std::move(onClose);

    engine::BoundEvent& onClick = picture.Part<engine::Button>("AdClose").onClick;
    onClick.Remove(picture.Object());
    onClick.Add(picture.Object(), [this] { closedAfterWatching = IsCountdownOver(); });

    // The card must be shown first: the countdown never counts as over on a hidden card.
    picture.SetShown(true);
    Refresh();
    engine.SetCovered(true);
}

void AdCard::Advance()
{
    if (closedAfterWatching) {
        const bool wasWatched = *std::exchange(closedAfterWatching, std::nullopt);
        picture.SetShown(false);
        engine.SetCovered(false);
        // The callback is moved out before it runs, so it may open the card again and leave a new
        // one.
        std::exchange(closeCallback, {})(wasWatched);
    } else if (IsUp()) {
        Refresh();
    }
}

void AdCard::Refresh()
{
    const bool isOver = IsCountdownOver();
    const auto show = [this](std::string_view part, bool shown) {
        picture.Part<engine::Component>(part).Object().SetActive(shown);
    };
    show("AdTimer", !isOver);
    show("AdDone", isOver);
    show("AdWaitForReward", isRewarded && !isOver);
    show("AdRewardEarned", isRewarded && isOver);
    show("AdNoReward", !isRewarded);
    // With 1.2 of 5 seconds left, the text says 2 and the ring is 0.24 full. A countdown of 0 is
    // over at once, so nothing is divided by it.
    if (!isOver) {
        picture.Part<engine::Text>("AdSeconds")
            .SetText(std::to_string(std::lround(std::ceil(SecondsLeft()))));
        picture.Part<engine::UiImage>("AdRing").SetFillAmount(static_cast<float>(SecondsLeft()) / duration);
    }
}

double AdCard::SecondsLeft() const
{
    return endTime - engine.Time().Uptime();
}

} // namespace sdk
