/*
 * Runs the offer to watch a video and move on to the next checkpoint. SetInfo opens it after a
 * delay, and the player then either skips, which acts once the reward arrives, or declines, which
 * leads to LoseUi. `isTrigger` spans the whole offer, from the request to open until Close.
 */
#include "game/flow/screens/CheckPointSkipUi.h"

#include "engine/data/Fields.h"
#include "engine/device/Clock.h"
#include "game/flow/audio/AudioManager.h"
#include "game/flow/checkpoints/CheckPointController.h"
#include "game/flow/events/Analytics.h"
#include "game/flow/managers/GameManager.h"
#include "game/flow/managers/RfHolder.h"
#include "game/flow/managers/UIManager.h"
#include "game/flow/screens/DeathDelay.h"
#include "game/flow/screens/LoseUi.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/hud/ButtonController.h"
#include "services/ads/AdManager.h"

void CheckPointSkipUi::Describe(engine::Fields<CheckPointSkipUi>& fields)
{
    fields.Base<BaseUI>();
    fields.Operation("Skip", &CheckPointSkipUi::Skip);
    fields.Operation("Nothank", &CheckPointSkipUi::Nothank);
    fields.Operation("Close", &CheckPointSkipUi::Close);
}

void CheckPointSkipUi::SetInfo()
{
    // Set before the delay starts, so a second call during the wait does not schedule another
    // opening.
    if (std::exchange(isTrigger, true))
        return;
    After(kDeathScreenDelay, [this] {
        Show();
        engine::Time().SetScale(0);
    });
}

void CheckPointSkipUi::Skip()
{
    // Each opening takes one answer: taps as the screen fades, and a second reward, change nothing.
    if (!isTrigger)
        return;
    const auto reward = [this] {
        if (!isTrigger)
            return;
        PlayClick();
        Close();
        TeleNextCheckPoint();
        TheCharacter().playerAnimator->SetIDle();
        UIManager::Instance()->ButtonController->SetInfo();
        TrackAtCheckPoint(AnalyticsEvent::skip, Profile().checkPoint);
    };
    // Until the reward runs, the screen stays open and play stays paused, so the player can still
    // decline or try again.
    AdManager::Instance()->ShowRewardedVideo({*this, reward}, {}, "skip");
}

void CheckPointSkipUi::Nothank()
{
    if (!isTrigger)
        return;
    PlayClick();
    // Close may set time running again, and LoseUi stops it once more as it opens.
    Close();
    UIManager::Instance()->LoseUi->SetInfo();
}

void CheckPointSkipUi::Close()
{
    UIManager::Instance()->ResumePlay(*this);
    isTrigger = false;
    TheCharacter().Retry();
    Hide();
}

void CheckPointSkipUi::TeleNextCheckPoint()
{
    RfHolder::Instance()->checkPointController->NextCheckPoint();
}
