/*
 * Tries the timed boosters: how each starts, how long it lasts, and what ends it early. Buy and
 * WatchAdvertisement obtain a booster, RunFor moves its countdown, and the effect is read from the
 * character, its booster list and the objects shown. Durations are pinned from both sides, with
 * one check shortly before the end and one shortly after.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/UiImage.h"
#include "game/flow/events/GameEvents.h"
#include "game/flow/managers/RfHolder.h"
#include "game/player/boosters/BtnBooster.h"
#include "game/player/boosters/DirectBoosters.h"
#include "game/player/boosters/PlayerBooster.h"
#include "game/player/boosters/TimeCD.h"
#include "tests/game/player/PlayerTest.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

using Boosters = PlayerTest;

// The trap lies ahead at z 4, so the shield can be bought before the character is put into it.
constexpr const char* kTrapAhead = "- {template: Trigger, tag: Trap, at: [0, 1, 4], size: 2}";

BtnBooster& ShieldButton()
{
    return Named<BtnBooster>("ShieldBooster");
}

TEST_F(Boosters, TheShieldLastsFifteenSecondsOfPlayAndIsSoldOnce)
{
    Play(kTrapAhead);
    Heard<BoosterEvent> heard;
    Buy("ShieldBooster");
    EXPECT_THAT(data.Read("analytics.jsonl"),
                testing::ContainsRegex(R"(use_booster.*"booster_type":"shield")"));
    Character().SetPosition({0, 0, 4});
    // A tap while the shield runs must neither sell nor restart it; the two events counted at the
    // end would otherwise be more.
    Tap("ShieldBooster");
    RunFor(7);
    EXPECT_TRUE(IsShown("Player/Shield"));
    EXPECT_FALSE(IsShown("ShieldBooster/AdBadge"));
    EXPECT_NEAR(ShieldButton().timeCountDown->img->FillAmount(), 0.5f, 0.05f);

    // The ten paused seconds do not count: 7 and 7 make 14 of 15 with the character alive, and 1.1
    // more make 15.1, when the trap kills.
    SetPaused(true);
    RunFor(10);
    SetPaused(false);
    RunFor(7);
    EXPECT_FALSE(Character().isDie);

    RunFor(1.1f);
    EXPECT_TRUE(Character().isDie) << "still standing in the trap";
    EXPECT_FALSE(IsShown("Player/Shield"));
    EXPECT_TRUE(ShieldButton().timeCountDown->rewardIcon->IsSwitchedOn());
    EXPECT_EQ(heard.events.size(), 2U) << "one start and one end";
}

TEST_F(Boosters, StartingARunningCountdownStartsItOver)
{
    Play();
    ShieldButton().RepleaceRevive();
    RunFor(10);
    // Restarted at 10 seconds, the shield still holds 14.8 later, long after the first run would
    // have ended, and is gone at 15.2.
    ShieldButton().RepleaceRevive();
    RunFor(14.8f);
    EXPECT_TRUE(ShieldButton().use);
    RunFor(0.4f);
    EXPECT_FALSE(ShieldButton().use);
}

TEST_F(Boosters, BecomingTheRobotEndsThemYetItsFreeShieldRunsOut)
{
    Play();
    const PlayerBooster& boosters = *Character().playerBooster;
    Buy("ShieldBooster");
    Wield(WeaponType::Robot);
    RunFrames(1);
    EXPECT_FALSE(boosters.BoosterUse(BoosterType::shield));

    // Reviving by advertisement brings a shield even to the robot; it is still there after 14.5
    // seconds and over by 15.1.
    Character().Die(PopupType::Revive);
    Tap("ReviveButton");
    WatchAdvertisement();
    RunFor(14.5f);
    EXPECT_TRUE(boosters.BoosterUse(BoosterType::shield));
    RunFor(0.6f);
    EXPECT_FALSE(boosters.BoosterUse(BoosterType::shield));
}

TEST_F(Boosters, TheJetpackLiftsOnlyWhileItsButtonIsHeldAndItsTimeLasts)
{
    Play();
    EXPECT_FALSE(IsShown("FlyButton"));
    Buy("JetpackBooster");
    EXPECT_LT(PeakWithin(1), 0.01f);
    EXPECT_TRUE(IsShown("Player/Jetpack"));

    hands.Hold(Named("FlyButton"));
    // Two seconds of lift at flySpeed, with a margin for the take-off.
    EXPECT_NEAR(PeakWithin(2), 2 * Character().flySpeed, 1.2f);
    EXPECT_EQ(Pose(), "Fly");
    EXPECT_TRUE(IsShown("JetFlames") && IsShown("JetRoar"));

    // The button is still held, so only the end of the jetpack's time can bring the character
    // down.
    ASSERT_TRUE(RunUntil([] { return Feet().y < 0.01f; }, 16));
    RunFor(0.5f);
    EXPECT_EQ(Pose(), "Idle");
    EXPECT_FALSE(IsShown("FlyButton") || IsShown("Player/Jetpack") || IsShown("JetRoar"));
}

TEST_F(Boosters, AReplayEndsThem)
{
    Play();
    // Two boosters of different kinds run, so ending just one would show.
    Buy("DoubleJumpBooster");
    Buy("JetpackBooster");
    Character().Die(PopupType::Skip);
    DeclineAndReplay();
    EXPECT_EQ(Character().jumpState, JumpState::Single);
    EXPECT_TRUE(Character().playerBooster->BoosterTypes.empty());
    EXPECT_FALSE(IsShown("FlyButton"));
}

TEST_F(Boosters, TheDirectOnesLendTheirPowerForAWhile)
{
    Play(R"(
- name: Stall
  DoubleJumpBoost: {timeToReturnState: 2}
  JackPackBoost: {jetPackPrefabs: Pack, timeLoad: Fuel}
  children:
    - {name: Pack, active: false, JetPack: {timeToDestroy: 2}}
    - {name: Fuel, active: false}
    - {name: Lever, active: false, Button: {}}
)");
    // Wires the inactive lever by hand as the button that the jetpack is expected to show and
    // hide.
    RfHolder::Instance()->btnJackPack = Named<Button>("Stall/Lever");

    Named<DoubleJumpBoost>("Stall").DounbleJump();
    WatchAdvertisement();
    EXPECT_EQ(Character().jumpState, JumpState::Double);
    RunFor(2.1f);
    EXPECT_EQ(Character().jumpState, JumpState::Single);

    Named<JackPackBoost>("Stall").CreateJackPack();
    WatchAdvertisement();
    EXPECT_TRUE(IsShown("Pack") && IsShown("Fuel") && IsShown("Stall/Lever"));
    // Set by hand so that the time runs out in mid-flight: after 2.1 of 2 seconds the flight must
    // end along with the pack.
    Character().isFlying = true;
    RunFor(2.1f);
    EXPECT_FALSE(IsShown("Pack") || IsShown("Stall/Lever") || Character().isFlying);
}

} // namespace
