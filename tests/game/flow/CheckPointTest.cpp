/*
 * Walks the character along the test course and checks what a checkpoint does when it is reached:
 * it saves, plays its sound, pauses, reports, and switches zones and sky. The saved number handed
 * to PlayCourse decides where a test starts, and the diary shows in which order things happened.
 * The win tests start on the last checkpoint, cross the finishing line and follow the game through
 * the restart scene back to the course.
 */
#include "engine/canvas/Text.h"
#include "engine/data/AssetLibrary.h"
#include "engine/device/Application.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Sky.h"
#include "game/flow/checkpoints/CheckPointController.h"
#include "game/flow/checkpoints/MapController.h"
#include "game/flow/scenes/SceneIndex.h"
#include "game/flow/screens/CheckPointUi.h"
#include "tests/game/flow/FlowTest.h"

namespace {

using testing::Contains;
using CheckPointRoad = FlowTest;

TEST_F(CheckPointRoad, SavesCelebratesPausesAndReportsInThatOrder)
{
    PlayCourse();
    AllowInterstitial();
    // The run is expected to stop short: completing the checkpoint holds the character 1.5 before
    // its middle, at z = 8.5.
    RunTo(PlaceOf(1));

    const auto diary = TakeDiary();
    // The first line carries the stored value as it was when the event was raised, so it proves
    // that saving comes before the event.
    EXPECT_THAT(diary, HasInOrder({"map 1 saved 1", "sound SfxCheckPoint",
                                   "event AdsInter_CallShow check_point_completed",
                                   "event check_point_completed 1", "event check_point_completed_1 1"}));
    EXPECT_NEAR(Character().Position().z, PlaceOf(1).z - 1.5f, 0.2f);
    EXPECT_TRUE(Named("Late").IsActive());
    EXPECT_EQ(Named<engine::Mesh>("CheckPoint1/Marker").Look().color, engine::kRed);
    EXPECT_NE(Named<engine::Mesh>("CheckPoint2/Marker").Look().color, engine::kRed);
    EXPECT_TRUE(Named("CheckPoint1/Completed").IsActive());
    EXPECT_TRUE(IsPaused());
    EXPECT_TRUE(Character().isCannotMove);

    WatchAdvertisement();
    Tap("ContinueButton");
    EXPECT_TRUE(RunTo(PlaceOf(1)));
    EXPECT_THAT(TakeDiary(), Contains("map 1 saved 1").Times(0)) << "it completes once";
    EXPECT_FALSE(RunTo(PlaceOf(0), 2)) << "the wall has shut the way back";
}

TEST_F(CheckPointRoad, CannotBeWalkedPastButIgnoresOtherThings)
{
    PlayCourse({}, "[{at: [3, 2, 20], SphereCollider: {}, RigidBody: {}}]");
    RunFor(1);
    EXPECT_EQ(Profile().checkPoint, 0);

    // Walks 3.5 to the side of the middle from z = 5 to 15, across the checkpoint at z = 10.
    RunTo({3.5f, 0, 5});
    RunTo({3.5f, 0, 15});
    EXPECT_EQ(Profile().checkPoint, 1);
}

TEST_F(CheckPointRoad, SentenceTellsTheProgress)
{
    PlayCourse({{"c_p", 1}});
    auto& screen = Named<CheckPointUi>("CheckPointUi");
    struct Case {
        float percent;
        const char* sentence;
        const char* shown;
    };
    // (n) becomes the percentage and (100-n) the rest to 100, wherever they occur, while other
    // brackets stay. 100 / 3 is shown with seven digits, as 33.33333.
    for (const auto& [percent, sentence, shown] :
         {Case{12.3f, "(n) done, (100-n) left, (n)!", "12.3% done, 87.7% left, 12.3%!"},
          Case{12.3f, "Go (on)", "Go (on)"}, Case{100.0f / 3, "(n) and (100-n)", "33.33333% and 66.66667%"},
          Case{40, "(n) and (100-n)", "40% and 60%"}}) {
        // The second entry belongs to checkpoint 1, which the save starts on, and a single
        // sentence leaves no choice of text.
        screen.percent = {0, percent};
        screen.sentences = {sentence};
        screen.ShowText();
        EXPECT_EQ(screen.txMessage->Content(), shown);
    }
}

TEST_F(CheckPointRoad, NightFallsWhenTheScreenOfNumberTwentyOneCloses)
{
    PlayCourse({{"c_p", 20}});
    RunTo(PlaceOf(21));
    ASSERT_EQ(Profile().checkPoint, 21);
    EXPECT_EQ(engine::CurrentSky()->Name(), "DaySky");
    Tap("ContinueButton");
    EXPECT_EQ(engine::CurrentSky()->Name(), "NightSky");
}

TEST_F(CheckPointRoad, ControllerStaysWithinTheCourse)
{
    PlayCourse({{"c_p", kLastCheckPoint}});
    auto& controller = Named<CheckPointController>("Progress");
    controller.NextCheckPoint();
    EXPECT_EQ(Profile().checkPoint, kLastCheckPoint);
    EXPECT_EQ(controller.CheckPointPercent(), 95);

    // 24 steps back from 22, two more than it takes to reach the start, so the last ones have to
    // stop at 0.
    for (int step = 0; step < kLastCheckPoint + 2; ++step)
        controller.BackCheckPoint();
    RunFrames(2);
    EXPECT_TRUE(IsNear(Character().Position(), PlaceOf(0), 0.05f));
    EXPECT_EQ(Profile().checkPoint, 0);
    EXPECT_EQ(engine::Settings().GetInt("c_p"), kLastCheckPoint) << "stepping back saves nothing";
}

TEST_F(CheckPointRoad, AZoneThatEndsBeforeItStartsIsNeverShown)
{
    PlayCourse({{"c_p", 3}}, R"(
- {name: Backwards}
- {name: Rest, MapController: {zones: [{zone: Backwards, start_point: 5, end_point: 2}]}}
)");
    auto& controller = Named<MapController>("Rest");
    // Numbers below, at, between and above the two limits, as the start of 5 lies after the end of
    // 2.
    for (const int checkPoint : {1, 2, 3, 5, 6}) {
        controller.LoadMap(checkPoint);
        EXPECT_FALSE(Named("Backwards").IsActive()) << checkPoint;
    }
}

TEST_F(CheckPointRoad, VolumesSwitchTheZonesAndTheMusicWithoutSaving)
{
    PlayCourse({}, R"(
- {template: BoxMap, at: [4, 0, 0], size: 2, BoxMap: {MapID: 2}}
- {template: MusicTrigger, at: [8, 0, 0], size: 2, TriggerSoound: {_musicType: Lava}}
)");
    // The path runs through both volumes, x = 3 to 5 and x = 7 to 9. MapID 2 equals the end_point
    // of Early, where that zone is already over.
    ASSERT_TRUE(RunTo({12, 0, 0}));
    EXPECT_THAT(TakeDiary(), HasInOrder({"map 2 saved 0", "sound MusicLava", "sound MusicDefault"}));
    EXPECT_FALSE(Named("Early").IsActive());
    EXPECT_TRUE(Named("Late").IsActive());
    EXPECT_EQ(Profile().checkPoint, 0);
}

class WinRoad : public FlowTest {
protected:
    void CrossTheLine()
    {
        PlayCourse({{"c_p", kLastCheckPoint}, {"wa", 1}, {"timeMinutes", 7}, {"timeSecond", 4}, {"rate", 5}},
                   "[{template: CheckPointWin, at: [0, 0, 222]}]");
        AllowInterstitial();
        RunTo({0, 0, 222}, 0.5f);
        EXPECT_FALSE(IsOpen("Hud"));
        WatchAdvertisement();
    }
};

TEST_F(WinRoad, ShowsTheTimeAndStartsASecondPlayThrough)
{
    CrossTheLine();
    EXPECT_THAT(TakeDiary(), Contains("event AdsInter_CallShow win").Times(1));
    EXPECT_FALSE(IsOpen("WinUi"));
    RunFor(1);
    EXPECT_TRUE(IsPaused());
    // The save holds 7 and 4, and the time shown is one second later, with the seconds padded to
    // two digits.
    EXPECT_EQ(Named<engine::Text>("TimeRecord").Content(), "7:05");

    Tap("PlayAgainButton");
    EXPECT_EQ(engine::Settings().GetInt("timeMinutes"), 0);
    RunFor(1.1f);
    EXPECT_EQ(engine::Scenes().SceneIndex(), kRestartScene);
    RunFor(1); // The restart lingers for three seconds, and builds the course meanwhile.
    const engine::SceneBuild* ahead = engine::Scenes().BuiltAhead();
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->Index(), kCourseScene);

    AwaitCourse();
    EXPECT_TRUE(IsNear(Character().Position(), PlaceOf(0), 0.05f));
    EXPECT_EQ(Character().WeaponType, WeaponType::None);
    EXPECT_EQ(engine::CurrentSky()->Name(), "DaySky");
    RunTo(PlaceOf(1));
    // The number in the name follows the play-through: it is 1 in the first test of this suite and
    // 2 after the restart.
    EXPECT_THAT(TakeDiary(), Contains("event check_point_completed_2 1"));
}

TEST_F(WinRoad, APauseInTheLastSecondDoesNotHoldUpTheRestart)
{
    CrossTheLine();
    Tap("PlayAgainButton");
    engine::Device().SetReachability(engine::Reachability::None);
    // Still before the change of scene, which comes about a second after the tap, so the pause
    // falls into that wait.
    RunFor(0.5f);
    ASSERT_TRUE(IsPaused());
    engine::Device().SetReachability(engine::Reachability::LocalNetwork);

    RunFor(4);
    EXPECT_EQ(engine::Scenes().SceneIndex(), kCourseScene);
    EXPECT_FALSE(IsPaused());
}

} // namespace
