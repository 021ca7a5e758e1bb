/*
 * Sells boosters whose effect is applied straight from the reward callback. The jetpack's reward
 * shows its model, its timer display and the fly button, and a JetPack component then ends the
 * flight after a delay. The double jump sets the character's jump state and schedules its return.
 */
#include "game/player/boosters/DirectBoosters.h"

#include "engine/canvas/Button.h"
#include "engine/data/Fields.h"
#include "game/flow/managers/RfHolder.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "services/ads/AdManager.h"

void JackPackBoost::Describe(engine::Fields<JackPackBoost>& fields)
{
    fields.Required("jetPackPrefabs", &JackPackBoost::jetPackPrefabs);
    fields.Required("timeLoad", &JackPackBoost::timeLoad);
    fields.Operation("CreateJackPack", &JackPackBoost::CreateJackPack);
}

void JackPackBoost::CreateJackPack()
{
    // Nothing is shown until the video has been rewarded. The grant only makes flight available:
    // isFlying is set later, by the fly button.
    const auto grant = [this] {
        jetPackPrefabs->SetActive(true);
        timeLoad->SetActive(true);
        RfHolder::Instance()->btnJackPack->Object().SetActive(true);
    };
    AdManager::Instance()->ShowRewardedVideo({*this, grant}, {}, "jetpack");
}

void JetPack::Describe(engine::Fields<JetPack>& fields)
{
    fields.Optional("timeToDestroy", &JetPack::timeToDestroy);
}

engine::Routine JetPack::BurnOut()
{
    // The wait begins each time the object is enabled, so with the default of 15 the jetpack lasts
    // 15 seconds from being shown, flying or not.
    co_await engine::Seconds(timeToDestroy);
    RfHolder::Instance()->btnJackPack->Object().SetActive(false);
    // The flag is cleared here because a finger may still be holding the button that has just been
    // hidden.
    TheCharacter().isFlying = false;
    Object().SetActive(false);
}

void DoubleJumpBoost::Describe(engine::Fields<DoubleJumpBoost>& fields)
{
    fields.Required("timeToReturnState", &DoubleJumpBoost::timeToReturnState);
    fields.Operation("DounbleJump", &DoubleJumpBoost::DounbleJump);
}

void DoubleJumpBoost::DounbleJump()
{
    const auto grant = [this] {
        TheCharacter().jumpState = JumpState::Double;
        After(timeToReturnState, [] { TheCharacter().jumpState = JumpState::Single; });
    };
    AdManager::Instance()->ShowRewardedVideo({*this, grant}, {}, "doublejump");
}

void ShieldBoost::Describe(engine::Fields<ShieldBoost>& fields)
{
    fields.Required("btnCreateShield", &ShieldBoost::btnCreateShield);
    fields.Optional("shieldPrefabs", &ShieldBoost::shieldPrefabs);
    fields.Optional("timeDestroy", &ShieldBoost::timeDestroy);
}

void ShieldBoost::OnFirstFrame()
{
    btnCreateShield->onClick.Add(*this, [this] { CreateShield(); });
}
