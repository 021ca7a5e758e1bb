/*
 * Pauses play on a lost run and replays it from the saved checkpoint. PlayAgain puts the character
 * back, tells listeners, closes the screen, and then resets the doorknob and the controls.
 * `isTrigger` is set on opening and cleared by Close, so neither a repeated SetInfo nor a repeated
 * tap takes effect in between.
 */
#include "game/flow/screens/LoseUi.h"

#include "core/events/EventManager.h"
#include "engine/canvas/Button.h"
#include "engine/data/Fields.h"
#include "engine/device/Clock.h"
#include "game/flow/audio/AudioManager.h"
#include "game/flow/checkpoints/CheckPointController.h"
#include "game/flow/events/Analytics.h"
#include "game/flow/events/GameEvents.h"
#include "game/flow/managers/GameManager.h"
#include "game/flow/managers/RfHolder.h"
#include "game/flow/managers/UIManager.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "game/player/hud/ButtonController.h"
#include "game/world/doors/Doorknob.h"
#include "services/ads/AdManager.h"

void LoseUi::Describe(engine::Fields<LoseUi>& fields)
{
    fields.Base<BaseUI>();
    fields.Required("btnPlayAgain", &LoseUi::btnPlayAgain);
}

void LoseUi::OnFirstFrame()
{
    btnPlayAgain->onClick.Add(*this, [this] { PlayAgain(); });
}

void LoseUi::SetInfo()
{
    if (std::exchange(isTrigger, true))
        return;
    Show();
    engine::Time().SetScale(0);
}

void LoseUi::PlayAgain()
{
    // One replay each time the screen opens, however often the button is tapped as it fades.
    if (!isTrigger)
        return;

    const RfHolder& course = *RfHolder::Instance();
    // Read once at the start, so the replay event and the tracking report the same number even if
    // a listener changes the profile.
    const int checkPoint = Profile().checkPoint;

    PlayClick();
    course.checkPointController->SetPositionPlayer();
    TheCharacter().SetInfo();
    EventManager::Instance().Raise(ReplayEvent(checkPoint));
    Close();
    course.doorKnob->ResetToOrigin();
    UIManager::Instance()->ButtonController->SetInfo();

    // Comes after the course is reset and the screen closed, so the replay does not depend on an
    // advertisement being shown.
    AdManager::Instance()->ShowInterstitialAds("replay");
    TrackAtCheckPoint(AnalyticsEvent::replay, checkPoint);
}

void LoseUi::Close()
{
    UIManager::Instance()->ResumePlay(*this);
    isTrigger = false;
    TheCharacter().Retry();
    Hide();
}
