/*
 * Steers the character over flat ground, walls, stairs and ladders and checks where its feet get
 * to, with its pose and speed along the way. Ledge() supplies the wall or raised floor that
 * several tests share. Push and Steer leave the stick held, so a later jump or wait still has that
 * direction behind it until LiftAll or another steer. Heights are compared with a floor at y = 0,
 * which is why a peak can be read directly as the height of a jump.
 */
#include "engine/physics/RigidBody.h"
#include "tests/game/player/PlayerTest.h"
#include "tests/support/Allocations.h"

using namespace engine;

namespace {

using Movement = PlayerTest;

/// A block whose face is at z = 3.
std::string Ledge(float height)
{
    // The centre lies at half the height, so the block rests on the floor: a height of 1.2 gives a
    // centre at 0.6 and a top at 1.2. Along z it runs from 3 to 43.
    return fmt::format("- {{template: Block, at: [0, {}, 23], size: [40, {}, 40]}}\n", height / 2, height);
}

Vec3 Velocity()
{
    return Named<RigidBody>("Player").Velocity();
}

TEST_F(Movement, RunsRelativeToTheViewAndStopsDead)
{
    Play();
    Swipe({400, 0});
    const float speed = Character().speed;

    hands.Steer(View().Right());
    RunFor(0.8f);
    EXPECT_TRUE(IsNear(Velocity(), View().Right() * speed, 0.05f));
    EXPECT_TRUE(IsNear(Character().Object().Forward(), View().Right(), 0.02f));
    EXPECT_EQ(Pose(), "Run");
    EXPECT_TRUE(IsShown("Footsteps"));

    // Looking down at the ground, as to judge a gap, runs along the view as fast as across it.
    for (const float drag : {0.0f, -300.0f}) {
        Swipe({0, drag});
        // Makes sure that the view is tilted enough for the next check to mean something. At 20
        // degrees, a run along the flattened but not normalized view would reach only cos 20 =
        // 0.94 of the full speed.
        ASSERT_GT(AngleBetween(View().Rotation(), RotationFacing(Flat(View().Forward()))), 20);
        hands.Steer(Normalized(Flat(View().Forward())));
        RunFrames(1);
        EXPECT_TRUE(IsNear(Velocity(), Normalized(Flat(View().Forward())) * speed, 0.05f));
    }

    hands.LiftAll();
    RunFrames(1);
    EXPECT_TRUE(IsNear(Velocity(), {}));
    EXPECT_EQ(Pose(), "Idle");
    EXPECT_FALSE(IsShown("Footsteps"));
}

TEST_F(Movement, RunningAllocatesNothing)
{
    Play();
    // Gets the character running before the count is taken, so that allocations made while
    // starting up are not held against the steady run.
    Push(kForward, 2.5f);
    const auto before = AllocationCount();
    RunFrames(150);
    EXPECT_EQ(AllocationCount(), before) << "nor when the play-time clock saves, once a second";
}

TEST_F(Movement, JumpsOnceToItsHeightAndOnceMoreWithTheBooster)
{
    Play();
    // Gives the highest point reached over three presses about 0.28 seconds apart, then waits for
    // the landing so that the next call starts from the ground. The third press is one too many
    // even with the booster, so it must add nothing.
    const auto peakOfThreePresses = [] {
        float peak = 0;
        for (int press = 0; press < 3; ++press) {
            PressJump();
            peak = std::max(peak, PeakWithin(0.28f));
            if (press == 0) {
                EXPECT_EQ(Pose(), "Jump");
            }
        }
        EXPECT_TRUE(RunUntil([] { return Pose() == "Idle"; }, 2));
        return peak;
    };
    const float height = Character().jumpForce;
    EXPECT_NEAR(peakOfThreePresses(), height, 0.15f);

    Buy("DoubleJumpBooster");
    EXPECT_NEAR(peakOfThreePresses(), 2 * height, 0.3f);

    // By now the booster has run out, and the second press must be ignored again.
    RunFor(15);
    EXPECT_NEAR(peakOfThreePresses(), height, 0.15f);
}

TEST_F(Movement, TheFirstJumpWorksInMidAir)
{
    Play();
    Character().SetPosition({0, 10, 0});
    RunFor(0.3f);
    const float start = Feet().y;
    Fingers().SetKey(Key::Space, true);
    EXPECT_GT(PeakWithin(0.5f), start + 1.4f);
}

TEST_F(Movement, SlidesAlongAWallAndCannotJumpUpIt)
{
    Play(Ledge(6));
    Push(kForward, 1);
    Push(Normalized({1, 0, 1}), 1);
    EXPECT_GT(Feet().x, 4);

    // One jump is allowed here, so the limit is a single jump's height and not zero. If touching
    // the wall counted as standing, the repeated presses would add up and carry the character
    // higher.
    for (const Vec3& way : {Normalized({-1, 0, 1}), kForward}) {
        hands.Steer(way);
        for (int press = 0; press < 20; ++press) {
            PressJump();
            ASSERT_LT(PeakWithin(0.1f), Character().jumpForce + 0.1f);
        }
    }
}

TEST_F(Movement, JumpsOnToALedgeFromRightAgainstIt)
{
    Play(Ledge(1.2f));
    Push(kForward, 1);
    // Walking alone must not climb a ledge of 1.2, otherwise the jump below would prove nothing.
    EXPECT_NEAR(Feet().y, 0, 0.02f);
    PressJump();
    RunFor(1);
    EXPECT_NEAR(Feet().y, 1.2f, 0.02f);
}

TEST_F(Movement, GlidesUpAFlightOfStairs)
{
    Play("- {template: Stairs, at: [0, 0, 3], repeat: {count: 2, step: [0, 2, 6]}}");
    hands.Steer(kForward);
    // The second flight starts 2 higher and 6 further on than the first, so the top is at 4. The
    // loop stops just below it or after 150 frames, and the check after the loop tells the two
    // apart.
    for (int frame = 0; frame < 150 && Feet().y < 3.95f; ++frame) {
        const float before = Feet().y;
        RunFrames(1);
        ASSERT_GE(Feet().y, before - 0.001f) << "a dip would shake the camera";
    }
    EXPECT_GE(Feet().y, 3.95f);
}

TEST_F(Movement, WalksOnToALowStepAndStopsShortOfAHighOne)
{
    // The first step has its top at 0.4 and covers z from 3 to 9. The second stands on it from z =
    // 7 with its top at 1, a rise of 0.6, so the character stops about 0.65 short of that face.
    Play("- {template: StairStep, at: [0, 0.2, 6], size: [3, 0.4, 6]}\n"
         "- {template: StairStep, at: [0, 0.7, 8], size: [3, 0.6, 2]}");
    Push(kForward, 2);
    EXPECT_NEAR(Feet().y, 0.4f, 0.02f);
    EXPECT_NEAR(Feet().z, 6.35f, 0.1f);
}

TEST_F(Movement, ALadderHoldsTheCharacterAndDeliversItAtTheTop)
{
    Play(Ledge(4) + "- {template: Ladder, at: [0, 0, 3]}");
    const Animator& animator = *Character().playerAnimator->animator;
    Fingers().SetKey(Key::W, true);
    ASSERT_TRUE(RunUntil([] { return Feet().y > 1.5f; }, 2));
    EXPECT_EQ(Pose(), "Climb");
    EXPECT_EQ(animator.speed, 1);

    Fingers().SetKey(Key::W, false);
    // Lets the release take effect before the resting place is recorded. From here a jump must
    // neither lift the character nor knock it off the ladder.
    RunFrames(3);
    const Vec3 hold = Feet();
    PressJump();
    RunFor(0.5f);
    EXPECT_TRUE(IsNear(Feet(), hold));
    EXPECT_EQ(animator.speed, 0);

    Push(kForward, 1.5f);
    EXPECT_NEAR(Feet().y, 4, 0.02f);
    EXPECT_GT(Feet().z, 4);
    EXPECT_EQ(Pose(), "Run");
}

TEST_F(Movement, ADeathOnALadderIsSeenAndARevivalClimbsOn)
{
    Play(Ledge(4) + "- {template: Ladder, at: [0, 0, 3]}");
    hands.Steer(kForward);
    ASSERT_TRUE(RunUntil([] { return Feet().y > 1.5f; }, 2));
    hands.LiftAll();
    RunFrames(3);
    const Quat climbing = Named("Player/Head").Rotation();
    Character().Die(PopupType::Revive);
    RunFor(1);
    EXPECT_EQ(Pose(), "Slump");
    // The state's name alone would not show that the animation is really playing, as a ladder hold
    // stops the animator. The turned head does.
    EXPECT_GT(AngleBetween(Named("Player/Head").Rotation(), climbing), 30);

    Tap("ReviveButton");
    WatchAdvertisement();
    RunFor(0.5f);
    EXPECT_EQ(Pose(), "Climb");
}

TEST_F(Movement, ALadderIsCaughtAtASlant)
{
    // Steered at the wall this far off square, the character meets it about 2.56 * tan(slant) to the side,
    // and the ladder stands just beyond, where it slides on to.
    for (const float slant : {40.0f, 65.0f, 70.0f}) {
        SCOPED_TRACE(slant);
        const float side = std::tan(glm::radians(slant));
        // For a slant of 40 degrees the tangent is 0.84, so the wall is met at x = 2.15 and the
        // ladder stands at 2.65. For 70 degrees it stands at about 7.53.
        Play(Ledge(4) + fmt::format("- {{template: Ladder, at: [{}, 0, 3]}}", 2.56f * side + 0.5f));
        hands.Steer(Normalized({side, 0, 1}));
        EXPECT_GT(PeakWithin(3), 4);
    }
}

TEST_F(Movement, FrozenItStandsStillAndOnlyTheButtonJumps)
{
    Play();
    Push(kForward, 0.5f);
    Character().isCannotMove = true;
    RunFrames(2);
    const Vec3 caught = Feet();
    // The key is ignored while the character is frozen, but the on-screen button pressed further
    // down still makes it jump.
    Fingers().SetKey(Key::Space, true);
    RunFor(0.3f);
    EXPECT_TRUE(IsNear(Feet(), caught));
    EXPECT_FALSE(IsShown("Footsteps"));

    PressJump();
    EXPECT_GT(PeakWithin(0.5f), 1.5f);
}

TEST_F(Movement, TheSpotMarksTheGroundBelowAJump)
{
    Play(Ledge(1.2f));
    Character().SetPosition({1, 6, 5});
    RunFrames(2);
    // The character hangs at y = 6 over the ledge, so the mark belongs on the ledge's top at 1.2
    // and not on the floor at 0.
    EXPECT_TRUE(IsNear(Named("Player/Spot").Position(), {1, 1.2f, 5}, 0.02f));
}

} // namespace
