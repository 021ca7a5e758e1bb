/*
 * Kills the character in different kinds of trap and follows each way back into play: declining
 * and replaying, reviving, skipping ahead or returning to the start. A test launches the course on
 * checkpoint 2, lets the offered screen open, taps through it and then checks with one shared
 * helper that the character stands alive at the right place with play running. Screens that
 * overlap and advertisements that are cut short must not let play go on too early.
 */
#include "engine/anim/Animator.h"
#include "game/player/Damageable.h"
#include "game/player/PlayerAnimator.h"
#include "game/world/doors/Doorknob.h"
#include "tests/game/flow/FlowTest.h"

namespace {

using testing::Contains;

class DeathRoad : public FlowTest {
protected:
    /// Starts on checkpoint 2 and runs into a trap with that tag.
    void RunIntoTrap(const std::string& tag)
    {
        // The trap covers x = 3 to 5 beside checkpoint 2 at (0, 0, 20). The course is launched
        // afresh here, so a loop may call this once for each case.
        PlayCourse({{"c_p", 2}, {"rate", 5}},
                   "[{template: Trigger, tag: " + tag + ", at: [4, 0, 20], size: 2}]");
        RunTo({4, 0, 20});
        ASSERT_TRUE(Character().isDie);
        EXPECT_FALSE(IsOpen("Hud"));
    }

    static void ExpectPlayGoesOnAt(engine::Vec3 place)
    {
        EXPECT_TRUE(IsNear(Character().Position(), place, 0.1f));
        EXPECT_FALSE(Character().isDie);
        EXPECT_FALSE(IsPaused());
        EXPECT_TRUE(IsOpen("Hud"));
    }
};

TEST_F(DeathRoad, OfferComesAfterTwoSecondsAndDecliningLeadsToTheReplay)
{
    struct Case {
        const char* tag;
        const char* screen;
        const char* decline;
        bool staysDead;
    };
    for (const auto [tag, screen, decline, staysDead] :
         {Case{"Trap", "ReviveUi", "ReviveDecline", true},
          Case{"TrapTele", "CheckPointSkipUi", "SkipDecline", false}}) {
        SCOPED_TRACE(tag);
        RunIntoTrap(tag);
        // Opened by hand so that the replay has something to undo; the last check finds it shut.
        Named<Doorknob>("GateKnob").isOpen = true;
        // 1.9 seconds is just short of the two, and 0.2 more makes 2.1.
        RunFor(1.9f);
        EXPECT_FALSE(IsOpen(screen) || IsPaused());
        RunFor(0.2f);
        EXPECT_TRUE(IsOpen(screen) && IsPaused());

        Tap(decline);
        EXPECT_FALSE(IsOpen(screen));
        EXPECT_TRUE(IsOpen("LoseUi") && IsPaused());
        EXPECT_EQ(Character().isDie, staysDead);

        // Emptied here so that the order checked below starts with the tap.
        TakeDiary();
        AllowInterstitial();
        Tap("ReplayButton");
        EXPECT_THAT(TakeDiary(), HasInOrder({"sound SfxClickButton", "replay 2",
                                             "event AdsInter_CallShow replay", "event replay 2"}));
        WatchAdvertisement();
        ExpectPlayGoesOnAt(PlaceOf(2));
        EXPECT_FALSE(Named<Doorknob>("GateKnob").isOpen);
    }
}

TEST_F(DeathRoad, OneReplayHoweverOftenItsButtonIsTappedAsTheScreenFades)
{
    RunIntoTrap("Trap");
    Tap("ReviveDecline");
    TakeDiary();
    Tap("ReplayButton");
    TapAgainAsItFades("ReplayButton");
    const auto diary = TakeDiary();
    EXPECT_THAT(diary, Contains("replay 2").Times(1));
    EXPECT_THAT(diary, Contains("event replay 2").Times(1));
    ExpectPlayGoesOnAt(PlaceOf(2));
}

TEST_F(DeathRoad, ReviveIsOnTheSpotBehindAShield)
{
    RunIntoTrap("Trap");
    Tap("ReviveButton");
    // Noted before the advertisement, to tell a revival on the spot from a replay, which would put
    // him back on the checkpoint.
    const engine::Vec3 fallen = Character().Position();
    WatchAdvertisement();
    RunFor(1);

    const auto diary = TakeDiary();
    EXPECT_THAT(diary, HasInOrder({"sound SfxClickButton", "event AdsReward_CallShow revive",
                                   "sound SfxShield", "event revive 2"}));
    EXPECT_THAT(diary, Contains("replay 2").Times(0));
    ExpectPlayGoesOnAt(fallen);
    EXPECT_TRUE(Character().Damageable->HasSheild);
}

TEST_F(DeathRoad, SkipCompletesTheNextCheckPoint)
{
    RunIntoTrap("TrapTele");
    Tap("SkipButton");
    WatchAdvertisement();
    // The course started on 2, so 3 is the checkpoint skipped to, completed and saved.
    EXPECT_THAT(TakeDiary(), HasInOrder({"event AdsReward_CallShow skip", "sound SfxClickButton",
                                         "event skip 3", "map 3 saved 3"}));
    Tap("ContinueButton");
    ExpectPlayGoesOnAt(PlaceOf(3));
}

TEST_F(DeathRoad, AnAdvertisementClosedEarlyLeavesTheOfferOpen)
{
    for (const auto& [tag, offer] :
         {std::pair{"Trap", "ReviveButton"}, std::pair{"TrapTele", "SkipButton"}}) {
        RunIntoTrap(tag);
        Tap(offer);
        // Closed before its end, the advertisement earns nothing, and the same offer has to be
        // within reach again.
        Tap("AdClose");
        RunFor(1);
        EXPECT_TRUE(Character().isDie && IsPaused());
        EXPECT_TRUE(Hands::CanReach(Named(offer)));
    }
}

TEST_F(DeathRoad, NoSkipPanelPutsTheCharacterAliveOnTheFirstCheckPoint)
{
    RunIntoTrap("TrapCanNotSkip");
    EXPECT_TRUE(IsOpen("CanNotSkipPanel"));
    EXPECT_FALSE(IsPaused());

    Tap("BackToStartButton");
    RunFor(0.5f);
    ExpectPlayGoesOnAt(PlaceOf(0));
    EXPECT_TRUE(Named("Early").IsActive());
    // Going back to the start moves the character but keeps the progress at 2.
    EXPECT_EQ(Profile().checkPoint, 2);
    EXPECT_TRUE(RunTo({0, 0, 4}));
}

TEST_F(DeathRoad, ACharacterWhoFallsDeadOnACheckPointCompletesItAndStaysDown)
{
    PlayCourse({{"c_p", 2}});
    Character().Die(PopupType::Revive);
    Drop(PlaceOf(3));
    Tap("ContinueButton");
    // Well within the two seconds before the offer, so he must still lie dead although the
    // checkpoint screen has closed.
    RunFor(0.3f);
    EXPECT_EQ(Character().playerAnimator->animator->StateName(), "Dead");

    DeclineAndReplay();
    // The replay starts from 3, as falling onto that checkpoint counted.
    ExpectPlayGoesOnAt(PlaceOf(3));
}

TEST_F(DeathRoad, ScreensOpenedWhileTheHudFadesCanAllBeLeft)
{
    RunIntoTrap("Trap");
    Hands::Tap(Named("ShopButton"));
    Hands::Tap(Named("SettingsButton"));
    // Past the two seconds, so the revive offer opens along with the two screens.
    RunFor(3);
    ASSERT_TRUE(IsOpen("ShopUi") && IsOpen("SettingSoundUi") && IsOpen("ReviveUi"));

    // Play waits for the last of them.
    for (const char* button : {"ReviveDecline", "ReplayButton", "SettingsClose"}) {
        Tap(button);
        EXPECT_TRUE(IsPaused()) << button;
    }
    Tap("ShopClose");
    ExpectPlayGoesOnAt(PlaceOf(2));
}

} // namespace
