/*
 * Runs the revive offer from death to answer. SetInfo marks the screen as taken, closes the
 * buttons and opens the screen after a delay with time stopped. Revive goes through a rewarded
 * video and Nothanks leads to the lose screen; both end in Close, which resumes play and clears
 * isTrigger for the next death.
 */
#include "game/flow/screens/ReviveUi.h"

#include "engine/data/Fields.h"
#include "engine/device/Clock.h"
#include "game/flow/audio/AudioManager.h"
#include "game/flow/managers/UIManager.h"
#include "game/flow/screens/DeathDelay.h"
#include "game/flow/screens/LoseUi.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "game/player/boosters/BtnBooster.h"
#include "game/player/hud/ButtonController.h"
#include "services/ads/AdManager.h"

void ReviveUi::Describe(engine::Fields<ReviveUi>& fields)
{
    fields.Base<BaseUI>();
    fields.Operation("Revive", &ReviveUi::Revive);
    fields.Operation("Nothanks", &ReviveUi::Nothanks);
    fields.Operation("Close", &ReviveUi::Close);
}

void ReviveUi::SetInfo()
{
    // The flag is set before the delay, so a second call while the screen waits or is open
    // schedules no second opening.
    if (std::exchange(isTrigger, true))
        return;
    UIManager::Instance()->ButtonController->Close();
    After(kDeathScreenDelay, [this] {
        Show();
        engine::Time().SetScale(0);
    });
}

void ReviveUi::Revive()
{
    // Each opening takes one answer: taps as the screen fades, and a second reward, change nothing.
    if (!isTrigger)
        return;
    PlayClick();
    const auto reward = [this] {
        // Checked again because the reward comes later: Nothanks may have closed the screen
        // meanwhile.
        if (!isTrigger)
            return;
        ButtonController& hud = *UIManager::Instance()->ButtonController;
        TheCharacter().Revive();
        hud.btShield()->RepleaceRevive();
        hud.SetInfo();
        Close();
    };
    AdManager::Instance()->ShowRewardedVideo({*this, reward}, {}, "revive");
}

void ReviveUi::Nothanks()
{
    if (!isTrigger)
        return;
    // Close comes first, so its ResumePlay runs before the lose screen is set up, and a late
    // reward finds isTrigger false.
    Close();
    PlayClick();
    UIManager::Instance()->LoseUi->SetInfo();
}

void ReviveUi::Close()
{
    UIManager::Instance()->ResumePlay(*this);
    isTrigger = false;
    Hide();
}
