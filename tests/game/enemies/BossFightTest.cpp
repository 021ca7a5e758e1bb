/*
 * Plays boss fights from the trigger to a victory, a defeat or a replay, and checks what each
 * leaves behind. SetUp enters the arena for every test, and the fight begins once the character
 * passes the trigger, on foot or by StartFight. Fight then plays by stick, aim and button, and
 * ExpectVictory checks the scene after the boss has died. Tests that only need a dead boss deal
 * the damage directly. Sounds are counted over the whole test, so a second fight brings the count
 * to 2.
 */
#include "engine/anim/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Mesh.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "game/flow/hud/ClearOfBoss.h"
#include "game/flow/hud/UIHPBoss.h"
#include "game/player/Damageable.h"
#include "game/player/camera/CameraCollider.h"
#include "game/world/boss/BossSkills.h"
#include "game/world/boss/WarningBase.h"
#include "game/world/projectiles/Projectile.h"
#include "tests/game/enemies/ArenaTest.h"

#include <algorithm>

using namespace engine;

namespace {

// Must match where EnterArena places the boss.
constexpr Vec3 kBossPost(0, 0, 28);

class BossFight : public ArenaTest {
protected:
    void SetUp() override { EnterArena(); }

    static bool AreBarsShown() { return CountInUse<UIHPBoss>() == 1; }
    static std::string_view Pose() { return Named<Animator>("Arena/Boss/Model").StateName(); }

    // The first drop lands in the trigger at z = 4 and the second beyond it. Each runs frames, so
    // the contact is noticed before the character is moved on.
    static void StartFight()
    {
        Drop({0, 0, 4});
        Drop({0, 0, 10});
    }

    /// Runs to and fro along the near side, aiming at the boss and pressing `rocketButton` whenever it
    /// can, until one of the two is dead. Gives the seconds that this took.
    float Fight(std::string_view rocketButton)
    {
        float heading = 1;
        int frames = 0;
        // ASSERT_TRUE cannot be used in a function that returns a value, so a fight that runs out
        // of time is only recorded and still gives its seconds.
        EXPECT_TRUE(RunUntil(
            [&] {
                // Turns at x = 16 on either side. At x = -17 with heading -1 the product is 17, so
                // the heading becomes 1.
                if (Character().Position().x * heading > 16)
                    heading = -heading;
                // The goal at x = 20 lies past the turning point, so the character never arrives
                // at it and the direction stays well defined.
                hands.Steer(Normalized(Vec3(20 * heading, 0, 11) - Character().Position()));
                // The aim starts from the camera, not from the character, and goes to a point 2
                // above the boss's origin.
                hands.Aim(TheBoss().Position() + kUp * 2.0f - MainCamera()->Position());
                // The condition is asked once a frame, so it also serves as the frame counter, and
                // the button is pressed on frames 10, 20, 30 and so on.
                if (++frames % 10 == 0)
                    Hands::Tap(Named(rocketButton));
                return TheBoss().Damageable->IsDie() || Character().isDie;
            },
            60));
        hands.LiftAll();
        return static_cast<float>(frames) * kFrame;
    }

    // Expects the only death of the boss in this test, since the blow-up must have been heard
    // exactly once.
    void ExpectVictory()
    {
        ASSERT_TRUE(TheBoss().Damageable->IsDie());
        const Vec3 place = TheBoss().Position();
        // Longer than the 10 seconds after which a stray shot returns to its pool, so the counts
        // at the end must be zero.
        RunFor(12);

        EXPECT_FALSE(Character().isDie);
        EXPECT_EQ(Pose(), "Dead");
        EXPECT_TRUE(IsNear(TheBoss().Position(), place, 0.1f));
        EXPECT_EQ(TimesHeard("BossBlowup"), 1);
        EXPECT_EQ(TimesHeard("MusicDefault"), 1);
        EXPECT_FALSE(AreBarsShown());
        EXPECT_FALSE(IsShown("BusGate"));
        EXPECT_FALSE(IsShown("RobotPickup"));
        EXPECT_TRUE(IsShown("Arena/GuideArrow"));
        // Holds after a win as the robot too: the character is back on foot with the spoon.
        EXPECT_EQ(Character().WeaponType, WeaponType::Spoon);
        EXPECT_TRUE(Character().playerTrans->IsActive());

        EXPECT_EQ(CountInUse<Projectile>(), 0u);
        EXPECT_EQ(CountInUse<WarningBase>(), 0u);
    }
};

TEST_F(BossFight, BeginsAtTheTriggerAndOnlyOnce)
{
    EXPECT_EQ(Character().WeaponType, WeaponType::Spoon);
    RunFor(5);
    EXPECT_TRUE(IsNear(TheBoss().Position(), kBossPost));
    EXPECT_FALSE(AreBarsShown());

    StartFight();
    // Crossing the trigger again must not restart anything, so the music is still counted once.
    StartFight();
    EXPECT_EQ(TheBoss().AiState, AiState::Attack);
    EXPECT_TRUE(AreBarsShown());
    EXPECT_EQ(TimesHeard("MusicBoss"), 1);
}

TEST_F(BossFight, IsWonWithTheRocketBazookaInAboutHalfAMinute)
{
    ASSERT_TRUE(RunTo({-3, 0, 7}));
    // Goes on past the pickup, so that the weapon is in hand before the fight is timed.
    ASSERT_TRUE(RunTo({-3, 0, 11}));
    const float seconds = Fight("RocketButton");
    // Both limits matter: a change that makes the fight much easier fails as well as one that
    // makes it harder. The robot's limit starts where this one ends.
    EXPECT_GT(seconds, 20);
    EXPECT_LT(seconds, 36);
    ExpectVictory();
}

TEST_F(BossFight, ARocketIsHeardOnceAsItIsFired)
{
    Wield(WeaponType::BazookaRoket);
    RunFrames(2);
    Tap("RocketButton");
    EXPECT_EQ(CountInUse<Projectile>(), 1U);
    EXPECT_EQ(TimesHeard("SfxBazokaShoot"), 1);
}

TEST_F(BossFight, IsWonSoonerAsTheRobot)
{
    // The answer is ignored, because the advertisement that the robot costs can stop the run
    // before the point is reached.
    RunTo({3, 0, 7}, 1.2f);
    WatchAdvertisement();
    ASSERT_EQ(Character().WeaponType, WeaponType::Robot);
    RunFrames(2);
    // This finger stays down during the whole fight, while another taps the rockets, until Fight
    // lifts them all.
    hands.Hold(Named("RobotGunButton"));
    const float seconds = Fight("RobotRocketButton");
    EXPECT_LT(seconds, 20);
    ExpectVictory();
}

TEST_F(BossFight, IsLostByStandingStillAndAReplayPutsItBack)
{
    ASSERT_TRUE(RunTo({-3, 0, 7}));
    // Wounds the boss first, so that its full health after the replay proves that it was restored.
    TheBoss().Damageable->TakeDamage(100);
    ASSERT_TRUE(RunUntil([] { return Character().isDie; }, 90));
    DeclineAndReplay();
    RunFor(3);

    EXPECT_TRUE(IsNear(TheBoss().Position(), kBossPost));
    EXPECT_EQ(Pose(), "Stand");
    EXPECT_EQ(TheBoss().Damageable->HPPercent(), 1);
    EXPECT_EQ(Character().Damageable->HPPercent(), 1);
    EXPECT_EQ(Character().WeaponType, WeaponType::Spoon);
    EXPECT_TRUE(IsShown("RocketBazookaPickup"));
    EXPECT_FALSE(AreBarsShown());
    EXPECT_EQ(std::ranges::count(log.TakeInfos(), "Reset checkpoint 0"), 1);

    StartFight();
    EXPECT_EQ(TimesHeard("MusicBoss"), 2);
    // Music alone would not prove a second fight, so the boss must also leave its post.
    EXPECT_TRUE(RunUntil([] { return !IsNear(TheBoss().Position(), kBossPost, 1); }));
}

TEST_F(BossFight, ABossReplayedInMidStrideStaysAtItsPost)
{
    StartFight();
    // Keeps the character alive for the wait, which can take 30 seconds.
    RaiseShield();
    ASSERT_TRUE(RunUntil([] { return TheBoss().NavAgent->speed > 0; }, 30));
    Replay();
    RunFor(2);
    EXPECT_TRUE(IsNear(TheBoss().Position(), kBossPost));
    EXPECT_EQ(Pose(), "Stand");
}

TEST_F(BossFight, ASaveMadeAsTheRobotStartsOnFootWithTheSpoon)
{
    // Enters a second time, over the arena from SetUp, because the save has to be there at the
    // launch.
    EnterArena(Holding(WeaponType::Robot));
    EXPECT_EQ(Character().WeaponType, WeaponType::Spoon);
    EXPECT_TRUE(IsShown("JumpButton") && IsShown("RobotPickup"));
}

TEST_F(BossFight, ADeadBossRisesOnlyAfterAReplayOfItsOwnCheckpoint)
{
    StartFight();
    // Damage equal to the full health kills at one blow.
    TheBoss().Damageable->TakeDamage(TheBoss().Damageable->HP);
    // The boss belongs to checkpoint 0, so a replay from checkpoint 1 leaves it dead, even when
    // the trigger is crossed again.
    Replay(1);
    StartFight();
    RunFor(1);
    EXPECT_EQ(Pose(), "Dead");

    Replay(0);
    RunFor(0.5f);
    EXPECT_EQ(Pose(), "Stand") << "it waits whole for the fight";
    EXPECT_FALSE(IsShown("Arena/Boss/Blowup"));
    StartFight();
    RunFor(0.5f);
    EXPECT_NE(Pose(), "Dead");
    // From outside the wreck's wall to just short of the standing body, which also stops the camera.
    const Vec3 beside = TheBoss().Position() + Vec3(-5, 1.8f, 0);
    // The ray starts 5 units to the side of the boss and ends 2.4 from its middle.
    EXPECT_FALSE(CastRay(beside, {1, 0, 0}, 2.6f, Named<CameraCollider>("CameraRig")._layerMask))
        << "the wreck still stands around the risen boss";
    // The risen boss must be able to wound again, not just stand there.
    EXPECT_TRUE(RunUntil([] { return Character().Damageable->HPPercent() < 1; }, 40));

    TheBoss().Damageable->TakeDamage(TheBoss().Damageable->HP);
    RunFrames(2);
    EXPECT_EQ(TimesHeard("BossBlowup"), 2);
}

TEST_F(BossFight, APauseHoldsTheBossButItsBodyStillFollowsTheCharacter)
{
    StartFight();
    ASSERT_TRUE(RunUntil([] { return Pose() == "Stomp"; }));
    SetPaused(true);
    // Lets the pause take hold before the boss's place is noted.
    RunFrames(1);
    const Vec3 place = TheBoss().Position();
    Drop({15, 0, 35});
    // Frames still run in a pause. Twenty seconds would be ample for a step or a shot if the boss
    // were not held.
    RunFor(20);

    EXPECT_TRUE(IsNear(TheBoss().Position(), place));
    EXPECT_EQ(CountInUse<Projectile>(), 0u);
    EXPECT_TRUE(
        IsNear(TheBoss().BossSkills->body->Forward(), Normalized(Character().Position() - place), 0.01f));
}

TEST_F(BossFight, TheClockFadesWhileTheBossStandsBehindIt)
{
    StartFight();
    // The paused boss keeps its place, so both drops can be measured from it, while the clock
    // still fades.
    SetPaused(true);
    RunFrames(1);
    const Vec3 place = TheBoss().Position();
    const CanvasGroup& clock = Named<CanvasGroup>("Clock");

    // Close before it, the boss's head rises to the top of the view, where the clock is; off to one side it
    // stands beside the clock.
    Drop(place - Vec3(0, 0, 5));
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(clock.alpha, Named<ClearOfBoss>("Clock").fadedTo);
    Drop(place + Vec3(6, 0, -12));
    RunFor(0.5f);
    EXPECT_EQ(clock.alpha, 1);
}

TEST_F(BossFight, TheBossBacksAwayFromACharacterWhoComesClose)
{
    StartFight();
    // Begins from another pose, so that Stomp shows a change.
    ASSERT_TRUE(RunUntil([] { return Pose() == "Fire"; }, 30));
    const Vec3 place = TheBoss().Position();
    Drop(place - Vec3(0, 0, 3.5f));
    RunFor(0.5f);
    EXPECT_EQ(Pose(), "Stomp");
    EXPECT_FALSE(IsNear(TheBoss().Position(), place, 0.3f));
}

TEST_F(BossFight, AShieldedCharacterOutlastsALongFightThatReusesItsShots)
{
    StartFight();
    RaiseShield();
    RunFor(180);
    EXPECT_EQ(Character().Damageable->HPPercent(), 1);

    // Counts the shots waiting in their pool too. Over 100 were heard but fewer than 50 objects
    // exist, so they must have been reused.
    const auto made = Scenes().FindAll<Projectile>(Among::All).size();
    EXPECT_GT(TimesHeard("SfxSixGunShot"), 100);
    EXPECT_LT(made, 50u);

    TheBoss().Damageable->TakeDamage(TheBoss().Damageable->HP);
    RunFor(2);
    ExpectVictory();
}

// The camera's ray passes the standing boss, so only the wreck's own wall keeps the camera out of the heap.
TEST_F(BossFight, NeitherTheCharacterNorTheCameraGetsIntoTheWreck)
{
    StartFight();
    // Near enough for the wreck to come down around the character.
    Drop(TheBoss().Position() - Vec3(0, 0, 2.5f));
    TheBoss().Damageable->TakeDamage(TheBoss().Damageable->HP);
    RunFor(3);
    const Vec3 wreck = TheBoss().Position();
    const auto heap = Named("Arena/Boss/Model").FindAllBelow<Mesh>();
    // A distance of 0 means that the point is inside the part's box, so every part must be at some
    // distance.
    const auto isClear = [&](Vec3 point) {
        return std::ranges::none_of(
            heap, [&](const auto& part) { return part->WorldBounds().DistanceTo(point) == 0; });
    };
    EXPECT_TRUE(isClear(Character().pointLookAt->Position())) << "a character beside the boss as it fell";

    // Tries eight directions, 45 degrees apart. Side 2 is 90 degrees, which makes `out` (1, 0, 0),
    // and the character starts 6 units from the wreck on that side.
    for (int side = 0; side < 8; ++side) {
        SCOPED_TRACE(side);
        const float angle = glm::radians(45.0f * static_cast<float>(side));
        const Vec3 out(std::sin(angle), 0, std::cos(angle));
        Drop(wreck + out * 6.0f);
        // Backing into the heap while looking away from it puts the camera between the two.
        for (int frame = 0; frame < 150; ++frame) {
            hands.Steer(-out);
            hands.Aim(out - kUp * 0.3f);
            RunFrames(1);
        }
        hands.LiftAll();
        EXPECT_TRUE(isClear(Character().pointLookAt->Position()));
        EXPECT_TRUE(isClear(MainCamera()->Position()));
    }
}

} // namespace
