/*
 * Follows the game from launch through the loading scene to the course, and checks what the start
 * makes of saved values and service answers. LaunchOnCourse only begins the launch, so a test can
 * still set remote values, delays and advertisement outcomes before time runs, while PlayCourse
 * goes on until play. Relaunch starts again from what was stored, which shows that progress
 * outlasts a session.
 */
#include "engine/canvas/Slider.h"
#include "engine/graphics/Sky.h"
#include "game/flow/managers/RfHolder.h"
#include "game/flow/scenes/SceneIndex.h"
#include "services/ads/AdManager.h"
#include "tests/game/flow/FlowTest.h"

#include <climits>

namespace {

using LaunchRoad = FlowTest;

TEST_F(LaunchRoad, LeadsThroughTheServicesAndAnAdvertisementToTheSavedCheckPoint)
{
    LaunchOnCourse({{"c_p", 3}, {"wa", 1}});
    // Set before any time runs, so the start fetches this value; it must later reach both the
    // game's configuration and the advertisement settings.
    Services().remoteValues["inter_interval"] = "42";
    RunFor(1);
    EXPECT_EQ(engine::Scenes().SceneIndex(), kLoadingScene);
    EXPECT_GT(Named<engine::Slider>("Progress").Value(), 0);
    EXPECT_EQ(engine::Device().TargetFrameRate(), 60);

    AwaitCourse();
    EXPECT_THAT(
        TakeDiary(),
        HasInOrder({"sound MusicDefault", "user_property is_developer true", "event AdsAOA_CallShow none",
                    "attribution ad_revenue LocalMediation USD android-app-open LocalMediation AppOpen",
                    "attribution ad_revenue LocalMediation USD android-banner LocalMediation Banner"}));
    EXPECT_EQ(GameManager::Instance()->GameConfig->inter_interval, 42);
    EXPECT_EQ(AdManager::Instance()->adsConfig.interAdsIntervalTime, 42);

    EXPECT_TRUE(IsNear(Character().Position(), PlaceOf(3), 0.05f));
    EXPECT_EQ(Character().WeaponType, WeaponType::Spoon);
    EXPECT_TRUE(Named("CheckPoint3/Completed").IsActive());
    // A saved 3 completes point 3 but not the one after it.
    EXPECT_FALSE(Named("CheckPoint4/Completed").IsActive());
    EXPECT_FALSE(Named("CheckPoint1/Wall").IsActive());
    EXPECT_FALSE(Named("Early").IsActive());
    EXPECT_TRUE(Named("Late").IsActive());
    EXPECT_FALSE(IsPaused());
}

TEST_F(LaunchRoad, WaitsTenSecondsAtMostForBothServicesTogether)
{
    struct Case {
        float startDelay;
        std::size_t errors;
    };
    // One answer comes after 9 seconds, the other far too late, yet both starts reach the course
    // at about 12. The ten seconds are shared by the two services, not granted to each.
    for (const auto [startDelay, errors] : {Case{9, 0}, Case{1000, 1}}) {
        LaunchOnCourse();
        Services().dependencyDelay = startDelay;
        // With nothing to fill it, no app-open advertisement adds to the measured time.
        Services().ads[sdk::AdFormat::AppOpen].outcome = sdk::AdOutcome::NoFill;
        ASSERT_TRUE(RunUntil([] { return engine::Scenes().SceneIndex() == kCourseScene; }, 30));
        EXPECT_NEAR(engine::Time().GameTime(), 12, 0.1);
        EXPECT_EQ(log.TakeErrors().size(), errors) << "an interval that never came is reported missing";
    }
}

TEST_F(LaunchRoad, BringsAnImpossibleSaveIntoRange)
{
    struct Case {
        int stored;
        int checkPoint;
    };
    // A number below the range becomes 0 and one above it the last check point, while the weapon
    // falls back to None either way. 257 would pass for 1 if it were narrowed to a byte before the
    // check.
    for (const auto [stored, checkPoint] :
         {Case{-1, 0}, Case{257, kLastCheckPoint}, Case{INT_MAX, kLastCheckPoint}}) {
        PlayCourse({{"c_p", stored}, {"wa", stored}, {"rate", 5}});
        EXPECT_EQ(Profile().checkPoint, checkPoint);
        EXPECT_TRUE(IsNear(Character().Position(), PlaceOf(checkPoint), 0.05f));
        EXPECT_EQ(Named("Early").IsActive(), checkPoint == 0);
        EXPECT_EQ(Named("Late").IsActive(), checkPoint != 0);
        EXPECT_EQ(Character().WeaponType, WeaponType::None);
    }
}

TEST_F(LaunchRoad, ProgressIsSavedOnFocusLossAndAtQuit)
{
    PlayCourse();
    Profile().checkPoint = 4;
    // A change to the profile stays in memory until focus is lost.
    EXPECT_EQ(engine::Settings().GetInt("c_p"), 0);
    app->SetFocus(false);
    EXPECT_EQ(engine::Settings().GetInt("c_p"), 4);
    EXPECT_EQ(engine::Settings().GetInt("p_t"), 1);

    Profile().checkPoint = 21;
    Profile().weapon = static_cast<int>(WeaponType::BazookaRoket);
    // Focus is not lost after these changes, so quitting itself has to save them.
    Relaunch();
    EXPECT_TRUE(IsNear(Character().Position(), PlaceOf(21), 0.05f));
    EXPECT_EQ(Character().WeaponType, WeaponType::BazookaRoket);
    EXPECT_EQ(engine::CurrentSky()->Name(), "NightSky");
}

TEST_F(LaunchRoad, ReferencesAreFoundAlsoInWhatIsSwitchedOff)
{
    PlayCourse();
    const RfHolder& references = *RfHolder::Instance();
    ASSERT_TRUE(references.toolsCheat);
    EXPECT_FALSE(Named("CheckPointPanel").IsActive());
    EXPECT_EQ(references.checkPoint, references.checkPointController);
    EXPECT_FALSE(references.ladderSwitch);
    EXPECT_FALSE(references.btnBooster) << "only level data sets it";
}

} // namespace
