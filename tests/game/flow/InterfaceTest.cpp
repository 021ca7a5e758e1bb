/*
 * Plays the course and works its canvas by taps and raised events, then reads the outcome from
 * scene objects, stored settings and the log. The tests share the FlowTest fixture, here called
 * Interface: PlayCourse starts play from the saved values it is given, and objects are looked up
 * by name after that. RunFor and RunFrames let game time pass, so timers, fades and layout act
 * before a check. Where the cases of a loop need their own save, PlayCourse is called anew for
 * each.
 */
#include "core/events/EventManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Screen.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/UiImage.h"
#include "engine/device/Application.h"
#include "game/flow/audio/AudioManager.h"
#include "game/flow/events/GameEvents.h"
#include "game/flow/hud/TimeMap.h"
#include "game/flow/hud/UIHPBoss.h"
#include "game/player/Damageable.h"
#include "tests/game/flow/FlowTest.h"

#include <climits>

namespace {

using testing::Contains;
using Interface = FlowTest;

TEST_F(Interface, EveryButtonIsOnTheScreenAndClearOfTheBanner)
{
    // Set ahead of PlayCourse, so that the start of play already finds it on.
    debug = true;
    PlayCourse();
    // The panels are opened together, so one pass over the canvas can measure the buttons of all
    // of them.
    for (const char* screen : {"RatingPanel", "ShopUi", "SettingSoundUi", "CheckPointUi", "CanNotSkipPanel",
                               "ReviveUi", "CheckPointSkipUi", "LoseUi", "WinUi", "WifiUi"})
        Named(screen).Send("Show");

    // The shapes run from 4:3 through 16:9 to 21:9, so anchoring is tried at narrow and wide
    // extremes.
    for (const engine::Vec2& screen :
         {engine::Vec2(1024, 768), engine::Vec2(1280, 720), engine::Vec2(1680, 720)}) {
        engine::Device().SetScreenSize(screen);
        RunFor(1);
        // Among::All takes in switched-off buttons too, so a hidden one is measured like the rest.
        for (const auto& button : Named("Interface").FindAllBelow<engine::Button>(engine::Among::All)) {
            const engine::Rect rect = engine::ScreenRectOf(button->Object());
            // The banner's strip is 420 wide and 44 high, centred at y 0: at width 1024 it spans x
            // 302 to 722. The comparisons are strict, so a button that only touches its border
            // passes.
            const bool isOverBanner =
                rect.min.y < 44 && rect.min.x < screen.x / 2 + 210 && rect.max.x > screen.x / 2 - 210;
            const bool isOnScreen =
                rect.min.x >= 0 && rect.min.y >= 0 && rect.max.x <= screen.x && rect.max.y <= screen.y;
            EXPECT_TRUE(isOnScreen && !isOverBanner) << button->Object().Path() << " at width " << screen.x;
        }
    }
}

TEST_F(Interface, HintGoesAtTheFirstTouchOfTheStick)
{
    PlayCourse();
    EXPECT_TRUE(Named("MovementHint").IsActive());
    // Arrival is checked as well, so the hint cannot pass by vanishing without the character
    // having moved.
    EXPECT_TRUE(RunTo({0, 0, 2}));
    EXPECT_FALSE(Named("MovementHint").IsActive());
}

TEST_F(Interface, SettingsSwitchMusicEffectsAndVibration)
{
    PlayCourse();
    const AudioManager& audio = *AudioManager::Instance();
    Tap("SettingsButton");
    EXPECT_TRUE(IsPaused());

    // The first round switches everything off and the second on again, which relies on all three
    // starting on.
    for (const bool isOn : {false, true}) {
        // Empties the log, so the vibration counted below belongs to this round alone.
        log.TakeInfos();
        for (const std::string row : {"MusicButton", "SoundButton", "VibrationButton"}) {
            Tap(row);
            EXPECT_EQ(Named(row + "/SwitchedOn").IsActive(), isOn) << row;
            EXPECT_NE(Named(row + "/SwitchedOff").IsActive(), isOn) << row;
        }
        EXPECT_EQ(audio.IsMusicOn(), isOn);
        EXPECT_EQ(audio.IsSfxOn(), isOn);
        EXPECT_EQ(audio.soundMixer->Level("sfxSound"), isOn ? 10 : -80);
        // Switching vibration on buzzes once as a sample; switching it off must leave no such
        // message at all.
        EXPECT_THAT(log.TakeInfos(), Contains("The device vibrates").Times(isOn ? 1 : 0));
    }

    Tap("SettingsClose");
    EXPECT_FALSE(IsPaused());
}

TEST_F(Interface, SwitchesStillTellTheTruthInTheNextPlayThrough)
{
    PlayCourse();
    Tap("SettingsButton");
    Tap("MusicButton");
    GameManager::Instance()->LoadSceneNow();
    RunFrames(1);
    AwaitCourse();
    // Only music was switched off before the reload. Default pictures would fail here, and
    // pictures all shown as off would fail on the next line.
    EXPECT_TRUE(Named("MusicButton/SwitchedOff").IsActive());
    EXPECT_TRUE(Named("SoundButton/SwitchedOn").IsActive());
}

TEST_F(Interface, NoConnectionHoldsPlayUntilALocalNetworkIsBack)
{
    using enum engine::Reachability;
    PlayCourse();
    engine::Device().SetReachability(CarrierData);
    RunFrames(2);
    EXPECT_FALSE(IsOpen("WifiUi"));

    // The order matters: None opens the panel, and carrier data, which did not open it above, is
    // then not enough to close it. Only the local network resumes play.
    for (const auto network : {None, CarrierData, LocalNetwork}) {
        engine::Device().SetReachability(network);
        Tap("RefreshButton");
        EXPECT_EQ(IsOpen("WifiUi"), network != LocalNetwork);
        EXPECT_EQ(IsPaused(), network != LocalNetwork);
    }
}

TEST_F(Interface, RatingIsAskedForOnTheSecondStartOnly)
{
    struct Case {
        int stored;
        int counted;
    };
    // Each start adds one to the stored count, and the panel opens when the new count is 2.
    // INT_MAX stays as it is, since one more would overflow.
    for (const auto [stored, counted] : {Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{INT_MAX, INT_MAX}}) {
        PlayCourse({{"rate", stored}});
        EXPECT_EQ(engine::Settings().GetInt("rate"), counted);
        EXPECT_EQ(IsOpen("RatingPanel"), counted == 2);
        EXPECT_FALSE(IsPaused());
    }
}

TEST_F(Interface, OnlyFiveStarsLeadToTheStore)
{
    for (const std::string button : {"OneStarButton", "FourStarsButton", "FiveStarsButton"}) {
        const bool isFive = button == "FiveStarsButton";
        // A stored 1 becomes 2 at this start, which opens the rating panel.
        PlayCourse({{"rate", 1}});
        log.TakeInfos();
        Tap(button);
        EXPECT_TRUE(Named(button + "/Lit").IsActive());
        EXPECT_EQ(Named("FiveStarsButton/Lit").IsActive(), isFive);
        EXPECT_EQ(IsOpen("RatingPanel"), isFive);
        // Five stars leave the panel open a little longer, so a second tap can still land; it must
        // not ask twice, hence exactly one message below.
        TapAgainAsItFades(button);
        RunFor(0.6f);
        EXPECT_FALSE(IsOpen("RatingPanel"));
        EXPECT_THAT(log.TakeInfos(), Contains(testing::HasSubstr("ask for a review")).Times(isFive ? 1 : 0));
    }
}

TEST_F(Interface, ANewToastReplacesTheLastAndStartsItsTimeOver)
{
    PlayCourse();
    const auto& toast = Named<engine::Text>("ToastText");
    // A toast lasts about two seconds. The last one starts 1.05 seconds after the first, so a
    // timer left over from the first would hide it 0.95 seconds in, well before the 1.9 checked
    // here.
    for (const auto& [message, seconds] : {std::pair{"First", 1.0f}, {"Cut short", 0.05f}, {"Last", 1.9f}}) {
        EventManager::Instance().Raise(MessageEvent(message, engine::kRed));
        RunFor(seconds);
    }
    EXPECT_TRUE(toast.Object().IsActive());
    EXPECT_EQ(toast.Content(), "Last");
    EXPECT_EQ(toast.color, engine::kRed);
    EXPECT_TRUE(IsNear(toast.Object().LocalScale(), engine::Vec3(1)));
    RunFor(0.2f);
    EXPECT_FALSE(toast.Object().IsActive());
}

TEST_F(Interface, HealthBarsFollowTheirOwnSide)
{
    PlayCourse({}, "[{name: Foe, Damageable: {HP: 10}}]");
    auto& foe = Named<Damageable>("Foe");
    auto& bars = Named<UIHPBoss>("BossBars");
    foe.HPCur = 8;
    // The bar must show 8 of 10 at once, as no time runs before the check.
    bars.SetInfo(Character().Damageable, foe);
    EXPECT_TRUE(bars.Object().IsActive());
    EXPECT_FLOAT_EQ(bars.slideRight->FillAmount(), 0.8f);

    // 8 less 5 leaves 3 of 10, so the right bar falls to 0.3 while the left one answers to the
    // character alone.
    foe.TakeDamage(5);
    Character().Damageable->TakeDamage(Character().Damageable->HP / 2);
    RunFor(0.15f);
    EXPECT_FLOAT_EQ(bars.slideRight->FillAmount(), 0.3f);
    EXPECT_NEAR(bars.slideLeft->FillAmount(), 0.5f, 0.05f);
}

TEST_F(Interface, ClockCountsPlayedSecondsAndDropsTheirFractions)
{
    PlayCourse({{"timeMinutes", 4}, {"timeSecond", 59}});
    const auto& label = Named<engine::Text>("Clock/Time");
    Tap("SettingsButton");
    // Three seconds under the open settings are paused time and must not reach the clock.
    RunFor(3);
    EXPECT_EQ(label.Content(), "4:59");

    Tap("SettingsClose");
    // RunUntil stops on the frame that turns the label, so the fraction is read just as it is
    // dropped.
    ASSERT_TRUE(RunUntil([&] { return label.Content() == "5:00"; }, 1));
    EXPECT_EQ(Named<TimeMap>("Clock").timeMilisecond, 0);
    EXPECT_EQ(engine::Settings().GetInt("timeMinutes"), 5);
    EXPECT_EQ(engine::Settings().GetInt("timeSecond"), 0);
}

TEST_F(Interface, ClockBringsAnImpossibleTimeIntoRange)
{
    struct Case {
        Save stored;
        const char* aSecondLater;
    };
    // Negative values count as zero, and seconds above the range as 59, so 2 minutes turn to 3:00
    // a second later. At INT_MAX minutes the clock stands still instead of overflowing. The
    // binding is a copy because the save is added to below.
    for (auto [stored, aSecondLater] :
         {Case{{{"timeSecond", 30}}, "0:01"}, Case{{{"timeMinutes", -3}, {"timeSecond", -8}}, "0:01"},
          Case{{{"timeMinutes", 2}, {"timeSecond", INT_MAX}}, "3:00"},
          Case{{{"timeMinutes", INT_MAX}, {"timeSecond", 59}}, "2147483647:59"}}) {
        stored["rate"] = 5;
        PlayCourse(stored);
        RunFor(1);
        EXPECT_EQ(Named<engine::Text>("Clock/Time").Content(), aSecondLater);
    }
}

TEST_F(Interface, DebugToolsJumpBetweenCheckPointsAndEndTheAdvertisements)
{
    debug = true;
    PlayCourse({{"c_p", 3}});
    // The tool keeps its own place, apart from the saved check point 3: the first tap leaves the
    // character at 3, then Next leads to 1, not 4, and Previous to 0.
    for (const auto& [button, place] :
         {std::pair{"PreviousTeleButton", 3}, {"NextTeleButton", 1}, {"PreviousTeleButton", 0}}) {
        Tap(button);
        EXPECT_TRUE(IsNear(Character().Position(), PlaceOf(place), 0.05f)) << button;
        EXPECT_EQ(Profile().checkPoint, 3);
    }

    Tap("NoAdsButton");
    // An interstitial is now allowed, yet ContinueButton is tapped with no advertisement closed
    // first.
    AllowInterstitial();
    Tap("NextCheckPointButton");
    Tap("ContinueButton");
    EXPECT_EQ(engine::Settings().GetInt("c_p"), 4);
    // The shield comes from the tap alone, without an advertisement being watched.
    Tap("ShieldBooster");
    EXPECT_TRUE(Character().Damageable->HasSheild);
}

} // namespace
