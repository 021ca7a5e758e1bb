/*
 * Puts one guard bot into a small walled ward and checks how he patrols, chases, strikes and gives
 * up, reading his behaviour state, his animation and how often sounds were heard. A typical test
 * enters the ward, drops the character somewhere and lets the game run until a condition holds or
 * a time is up. The helpers find the bot by the name Warder on each call, so a room that holds one
 * has to be entered first.
 */
#include "engine/anim/Animator.h"
#include "game/world/bots/Bot.h"
#include "tests/game/world/RoomTest.h"
#include "tests/support/Allocations.h"

using namespace engine;

namespace {

/// A ward from z = 8 to 32, with a wall across its middle and a platform that no bot can climb.
constexpr const char* kWard = R"(
    {at: [0, 0, 20], NavArea: {size: [24, 6, 24]}},
    {template: Block, at: [0, 1.5, 20], size: [10, 3, 1]},
    {template: Block, at: [-9, 0.6, 12], size: [4, 1.2, 4]},
    {name: PostA, at: [-9, 0, 27]},
    {name: PostB, at: [9, 0, 27]},)";

constexpr Vec3 kInTheWard(0, 0, 12);
// The block is centred at y = 0.6 and is 1.2 high, so its top lies at 0.6 + 0.6 = 1.2, where the
// character stands.
constexpr Vec3 kOnThePlatform(-9, 1.2f, 12);
constexpr Vec3 kOutside(0, 0, 3);

class Guards : public RoomTest {
protected:
    void EnterWard()
    {
        Enter(kWard +
              std::string("{name: Warder, template: Guard, at: [0, 0, 27], Bot: {posMove: [PostA, PostB]}}"));
    }

    static Bot& Warder() { return Named<Bot>("Warder"); }
    static AiState State() { return Warder().Behaviour->GetCurrentState(); }
    static float Gap() { return glm::distance(Warder().Position(), Character().Position()); }
    static std::string_view Pose() { return Named<Animator>("Warder/Model").StateName(); }

    static bool AwaitAttack()
    {
        return RunUntil([] { return State() == AiState::Attack; });
    }
};

TEST_F(Guards, PatrolBetweenTheirPostsWhileTheCharacterIsOutOfReach)
{
    EnterWard();
    for (const Vec3& refuge : {kOutside, kOnThePlatform}) {
        Drop(refuge);
        // The posts stand at x = -9 and 9, so passing -5 and then 5 proves that he still crosses
        // the middle of his beat.
        EXPECT_TRUE(RunUntil([] { return Warder().Position().x < -5; }, 20));
        EXPECT_TRUE(RunUntil([] { return Warder().Position().x > 5; }, 20));
    }
    EXPECT_EQ(Pose(), "Patrol");
    EXPECT_EQ(TimesHeard("SfxPolice"), 0);
}

TEST_F(Guards, ChaseRoundAWallThenHoldTheCharacterAndStrike)
{
    EnterWard();
    Drop(kInTheWard);
    EXPECT_EQ(Pose(), "Chase");

    float widest = 0;
    ASSERT_TRUE(RunUntil([&] {
        // The wall is 10 wide about x = 0, so its ends are at -5 and 5. Each sample taken level
        // with it replaces the one before, and the last must lie beyond an end.
        if (std::abs(Warder().Position().z - 20) < 0.5f)
            widest = std::abs(Warder().Position().x);
        return State() == AiState::Attack;
    }));
    EXPECT_GT(widest, 5);
    EXPECT_EQ(TimesHeard("SfxPolice"), 1);

    EXPECT_FALSE(RunTo(kOutside, 0.5f));
    EXPECT_TRUE(IsNear(Character().Position(), kInTheWard, 0.1f));
    EXPECT_EQ(Pose(), "Attack");
    EXPECT_GT(Gap(), 1) << "he stands over the character, not in him";
    EXPECT_EQ(TimesHeard("SfxDieFallen"), 1);
    EXPECT_FALSE(Character().isDie);

    // Brackets the death: half a second into the attack he still lives, and 0.15 later the revive
    // screen has been asked for.
    RunFor(0.15f);
    EXPECT_EQ(DeathScreen(), PopupType::Revive);

    DeclineAndReplay();
    EXPECT_EQ(Pose(), "Patrol");
    EXPECT_TRUE(RunTo(kOutside));
}

TEST_F(Guards, GiveUpOnAnIslandAndResumeWhenTheCharacterComesDown)
{
    EnterWard();
    Drop({-5, 0, 12});
    ASSERT_TRUE(RunUntil([] { return Gap() < 4; }));

    Drop(kOnThePlatform);
    RunFor(5);
    EXPECT_EQ(Pose(), "Patrol");
    EXPECT_GT(Gap(), 6);
    EXPECT_EQ(TimesHeard("SfxPolice"), 1);

    Drop(kInTheWard);
    EXPECT_EQ(State(), AiState::Follow);
    // The count adds up over the test: one for the first chase, none for giving up, one more for
    // the second chase.
    EXPECT_EQ(TimesHeard("SfxPolice"), 2);
}

TEST_F(Guards, AreOutrunByACharacterWhoKeepsMoving)
{
    EnterWard();
    Drop(kInTheWard);
    ASSERT_TRUE(RunUntil([] { return Gap() < 2.5f; }));
    // The guard rounds one end of the wall and the character flees past the other. With the guard
    // at x = 3, away is -1 and the corner (6, 0, 11) becomes (-6, 0, 11).
    const float away = Warder().Position().x > 0 ? -1 : 1;
    for (const Vec3& corner : {Vec3(6, 0, 11), Vec3(6.5f, 0, 16), Vec3(8, 0, 28), Vec3(-8, 0, 30)})
        ASSERT_TRUE(RunTo(corner * Vec3(away, 1, 1)));
    EXPECT_EQ(State(), AiState::Follow);
    EXPECT_EQ(TimesHeard("SfxPolice"), 1);
}

TEST_F(Guards, IgnoreACharacterWhoIsHeld)
{
    EnterWard();
    Character().isCannotMove = true;
    Drop(kInTheWard);
    RunFor(1);
    EXPECT_EQ(State(), AiState::Move);
}

TEST_F(Guards, StrikeOnceAndLeaveTheDeadAlone)
{
    EnterWard();
    Drop(kInTheWard);
    ASSERT_TRUE(AwaitAttack());
    RunFor(4); // The revive screen holds play from the second second on.
    ASSERT_TRUE(Character().isDie && IsPaused());
    EXPECT_EQ(TimesHeard("SfxDieFallen"), 1);
    EXPECT_EQ(State(), AiState::Move);
}

TEST_F(Guards, WaitOutTheShieldOfARevive)
{
    EnterWard();
    Drop(kInTheWard);
    ASSERT_TRUE(AwaitAttack());
    Tap("ReviveButton");
    WatchAdvertisement();

    RunFor(10);
    EXPECT_FALSE(Character().isDie);
    EXPECT_FALSE(Character().isCannotMove);
    EXPECT_LT(Gap(), Warder().distanceAtk);
    // He lives through the first 10 seconds and has to fall within 7 more, which shows that the
    // shield ends and the guard then strikes.
    EXPECT_TRUE(RunUntil([] { return Character().isDie; }, 7));
}

TEST_F(Guards, LeaveAShieldedCharacterFreeWhenTheAttackBreaksOff)
{
    EnterWard();
    RaiseShield();
    Drop(kInTheWard);
    Warder().Behaviour->ChangeState(AiState::Attack);

    EXPECT_EQ(State(), AiState::Follow);
    EXPECT_TRUE(RunTo({5, 0, 12}));
    RunFor(0.5f);
    EXPECT_FALSE(Character().isDie);
    EXPECT_EQ(Pose(), "Chase");
}

TEST_F(Guards, StandStillInAPauseThoughABlowAlreadyRaisedLands)
{
    EnterWard();
    Drop(kInTheWard);
    SetPaused(true);
    RunFrames(1);
    const Vec3 place = Warder().Position();
    RunFor(2);
    EXPECT_TRUE(IsNear(Warder().Position(), place));

    SetPaused(false);
    ASSERT_TRUE(AwaitAttack());
    SetPaused(true);
    // Longer than the blow takes to land, so a pause set at the start of the attack does not save
    // the character.
    RunFor(0.7f);
    EXPECT_TRUE(Character().isDie);
}

TEST_F(Guards, AllocateNothingOnPatrolOrInAChase)
{
    EnterWard();
    for (const auto& [place, state] : {std::pair{kOutside, AiState::Move}, {kInTheWard, AiState::Follow}}) {
        Drop(place);
        // Lets the new state settle, so that what entering it allocates is not counted.
        RunFor(0.5f);
        // Looked up beforehand to keep the lookup out of the counted stretch, in which the bot
        // alone is ticked.
        Bot& warder = Warder();
        const std::size_t before = AllocationCount();
        for (int tick = 0; tick < 100; ++tick)
            warder.OnTickableUpdated(kFrame);
        EXPECT_EQ(AllocationCount(), before);
        EXPECT_EQ(State(), state);
    }
}

TEST_F(Guards, MindRunsOnlyWhileCalculatingAndResumesWhereItStood)
{
    EnterWard();
    BotBehaviour& mind = *Warder().Behaviour;
    mind.Stop();
    Drop(kInTheWard);
    EXPECT_EQ(State(), AiState::Move);

    mind.Pause(false);
    RunFrames(1);
    mind.ChangeState(AiState::Follow);
    mind.ChangeState(AiState::Die);
    // The two getters part here: GetCurrentState still gives Follow while CurrentState already
    // gives Die, so one cannot stand in for the other.
    EXPECT_EQ(State(), AiState::Follow);
    EXPECT_EQ(mind.CurrentState(), AiState::Die);
    RunFrames(1);
    EXPECT_EQ(TimesHeard("SfxPolice"), 1);

    mind.StartCalculating();
    EXPECT_EQ(State(), AiState::Move);
}

TEST_F(Guards, PoliceBotWakesAtItsLockAndAnyReplaySendsItBack)
{
    Enter(kWard + std::string(R"(
        {template: LockedDoor, at: [8, 0, 12]},
        {name: Warder, template: PoliceBot, at: [0, 0, 27],
         Bot_MPolice: {_sensor: LockedDoor, posMove: [PostA, PostB]}})"));
    const Vec3 post = Warder().Position();

    for (const char* round : {"first", "after a replay"}) {
        SCOPED_TRACE(round);
        Drop({8, 0, 11});
        RunFor(2);
        EXPECT_TRUE(IsNear(Warder().Position(), post, 0.1f));

        Drop(kOutside);
        Character().PickUpItemType = PickUpItemType::Key;
        Drop({8, 0, 11});
        EXPECT_TRUE(RunUntil([] { return Gap() < 5; }));
        EXPECT_EQ(Pose(), "Chase");

        Replay(2);
        RunFor(1);
        EXPECT_TRUE(IsNear(Warder().Position(), post, 0.1f));
        EXPECT_EQ(Pose(), "Patrol");
        EXPECT_EQ(Character().PickUpItemType, PickUpItemType::Key) << "the room belongs to checkpoint 0";

        // Takes the key away, as the second round has to begin without it to show that the bot
        // keeps to his post.
        Replay(0);
        EXPECT_EQ(Character().PickUpItemType, PickUpItemType::None);
    }
}

} // namespace
