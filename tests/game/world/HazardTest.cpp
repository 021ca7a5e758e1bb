/*
 * Sets the character beside, on or inside dangerous and moving things and checks when they kill,
 * shove, lift or give way. DeadlyThings runs one test body over the rows of kPerils, while the
 * other tests look at timing, pauses, replays and pooling. Enter or Play builds the room, and Drop
 * moves the character within it. The waits are matched to the traps' own cycles, so changing one
 * shifts what every later check in that test sees.
 */
#include "engine/data/AssetLibrary.h"
#include "engine/graphics/Material.h"
#include "game/world/hazards/FireBall.h"
#include "tests/game/world/RoomTest.h"

using namespace engine;

namespace {

using Hazards = RoomTest;

// One row of the table of deadly things. The screen is Revive unless a row names another, which
// only the last two do.
struct Peril {
    const char* name;
    Vec3 deadly; ///< Where to stand and wait, from the template's origin.
    Vec3 safe;   ///< Close by, and safe throughout.
    PopupType screen = PopupType::Revive;
};

class DeadlyThings : public RoomTest, public testing::WithParamInterface<Peril> {};

TEST_P(DeadlyThings, KillWhereTheyLookDeadlyAndNotBeside)
{
    const Peril& peril = GetParam();
    const Vec3 origin(0, 0, 10);
    Enter(std::string("{at: [0, 0, 10], template: ") + peril.name + '}');

    // The safe spot comes first, because a character that was already dead would satisfy the
    // second half without being touched. Four seconds is longer than the crusher's cycle of three,
    // so its whole movement passes beside the character.
    Drop(origin + peril.safe);
    RunFor(4);
    ASSERT_FALSE(Character().isDie);

    Drop(origin + peril.deadly);
    EXPECT_TRUE(RunUntil([] { return Character().isDie; }, 4));
    EXPECT_EQ(DeathScreen(), peril.screen);
}

// The spots are added to the origin at z = 10. For the KillPit the safe spot is thus z = 9 and the
// deadly one z = 10 itself.
const Peril kPerils[] = {
    {"Crusher", {1.5f, 0, 0}, {0, 0, -1.2f}},
    {"SpikeTrap", {1, 0, 1}, {0, 0, -1.5f}},
    {"SpikeBed", {1, 0, 1}, {0, 0, -1.5f}},
    {"Saw", {2.6f, 0, 0}, {0, 0, -0.5f}},
    {"StillLaser", {2, 0, 0}, {0, 0, -0.5f}},
    {"SpinningLaser", {1.5f, 0, 0}, {0, 0, -0.5f}},
    {"SweepingLaser", {0, 0, 0}, {0, 0, -0.5f}},
    {"RisingLaser", {2, 0, 0}, {0, 0, -0.5f}},
    {"FireballVent", {0, 0, 0}, {0, 0, -0.9f}},
    {"KillPit", {0, 0, 0}, {0, 0, -1}, PopupType::Skip},
    {"LivePuddle", {1.5f, 0, 0}, {0, 0, -1.1f}, PopupType::NoSkip},
};

// The hazard's name becomes part of the test's name, so it must be unique in the table and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Hazards, DeadlyThings, testing::ValuesIn(kPerils),
                         [](const auto& row) { return row.param.name; });

// As it lies in the washroom, raised with the floor's thickness: the water kills, and the rim beside it does
// not.
TEST_F(Hazards, LiveWireKillsOnlyInItsWater)
{
    Enter("{template: LivePuddle, at: [0, 0, 10], size: [2, 1.6, 1]}");
    // The rims lie at z = 9.02 and 10.98, and the water reaches at least as far as 10.6, where the
    // last drop kills.
    for (const float z : {10 - 0.98f, 10 + 0.98f}) {
        Drop({2, 0, z});
        RunFor(2);
        EXPECT_FALSE(Character().isDie) << "standing on the rim at z " << z;
    }
    Drop({2, 0, 10 + 0.6f});
    EXPECT_TRUE(RunUntil([] { return Character().isDie; }, 2));
}

TEST_F(Hazards, RestingTrapsCanBeRunThrough)
{
    Enter("{template: SpikeTrap, at: [0, 0, 6]}, {template: Crusher, at: [0, 0, 9]}");
    // Waiting for set positions of both traps starts the run at the same point of their cycles
    // each time, rather than wherever loading happened to leave them.
    ASSERT_TRUE(RunUntil([] { return Named("Spikes").Position().y > -0.1f; }));
    ASSERT_TRUE(RunUntil([] { return Named("Crusher/Head").Position().y > 3; }));
    Drop({0, 0, 4});
    EXPECT_TRUE(RunTo({0, 0, 12}));
}

TEST_F(Hazards, LoopingTrapKeepsItsBeatSoundsOnTheWayOutAndWaitsThroughAPause)
{
    Enter("{template: Crusher, at: [0, 0, 6]}");
    const auto height = [] { return Named("Crusher/Head").Position().y; };
    // Finds the moment the head reaches the bottom, from which everything below is timed.
    ASSERT_TRUE(RunUntil([&] { return height() < 0.41f; }));
    const int thuds = TimesHeard("TrapThud");

    SetPaused(true);
    // The pause lasts half of the three-second cycle. If the trap went on moving through it, the
    // head would be up at 3.1 where the loop first expects 0.4.
    RunFor(1.5f);
    SetPaused(false);
    // Moves the samples a little way into the rests at the top and the bottom, so that small
    // timing differences do not catch the head on the move.
    RunFor(0.25f);
    for (int cycle = 0; cycle < 3; ++cycle) {
        EXPECT_NEAR(height(), 0.4f, 0.01f);
        RunFor(1.5f);
        EXPECT_NEAR(height(), 3.1f, 0.01f);
        RunFor(1.5f);
    }
    EXPECT_EQ(TimesHeard("TrapThud"), thuds + 3);
}

TEST_F(Hazards, PusherShovesWithoutHarm)
{
    Enter("{template: Pusher, at: [0, 0, 6]}");
    Drop({1, 0, 6});
    RunFor(3);
    EXPECT_GT(Character().Position().x, 3.2f);
    EXPECT_FALSE(Character().isDie);
}

TEST_F(Hazards, LasersMoveByTheWorldsAxes)
{
    Play();
    Place(R"([{name: Across, at: [5, 7, 0], Laser: {laseDirection: moveLeftRight}},
              {name: Upright, at: [5, 7, 0], Laser: {laseDirection: moveUpDown}},
              {name: Round, Laser: {laseDirection: rotate}},
              {template: SweepingLaser, at: [30, 0, 9], with: {Out: {at: [-30, 0, 0]}, Back: {at: [30, 0, 0]}}}])");
    RunFor(0.5f);
    // The turn is about the z axis, as the right-hand direction now points straight up or down. A
    // quarter in half a second makes a full turn every two seconds.
    const Vec3 quarterTurn = Named("Round").Right();
    EXPECT_NEAR(std::abs(quarterTurn.y), 1, 0.01f);
    RunFor(0.5f);

    struct Stop {
        float across, upright, carriage;
    };
    // These are samples at seconds 1 to 5. Across starts at x = 5 and goes to 1, -1, 1, back to 5
    // and to 1 again, so the stops are places in the world and not offsets from where it began.
    for (const Stop stop :
         {Stop{1, 1, 31}, Stop{-1, -1, 29}, Stop{1, 1, 31}, Stop{5, 7, 29}, Stop{1, 1, 31}}) {
        EXPECT_TRUE(IsNear(Named("Across").Position(), {stop.across, 7, 0}, 0.25f));
        EXPECT_TRUE(IsNear(Named("Upright").Position(), {5, stop.upright, 0}, 0.25f));
        EXPECT_NEAR(Named("SweepingLaser/Back").Position().x, stop.carriage, 0.1f);
        RunFor(1);
    }
    RunFor(0.5f);
    // This is second 6.5, six seconds after the first look. That is three full turns, so the
    // direction must be the same.
    EXPECT_TRUE(IsNear(Named("Round").Right(), quarterTurn, 0.1f));
}

TEST_F(Hazards, AnyUpdraftLiftsAndOneThatIsSwitchedOffLetsGo)
{
    Enter("{name: First, template: WindVent, at: [0, 0, 6]}, {name: Second, template: WindVent, at: [0, 0, "
          "20]}");
    for (const char* vent : {"First", "Second"}) {
        Drop(Named(vent).Position());
        RunFor(3);
        EXPECT_NEAR(Character().Position().y, 7, 1) << vent;
    }

    Drop(Named("Second").Position());
    // The character is in the second updraft, so switching off the first must not take its wind
    // away. Switching off the second must do so at once, without a frame in between.
    Named("First").SetActive(false);
    EXPECT_TRUE(Character().isWind);
    Named("Second").SetActive(false);
    EXPECT_FALSE(Character().isWind);
    Drop({0, 0, 0});
    // An updraft that comes back on must not claim a character who has since left it.
    Named("Second").SetActive(true);
    RunFor(0.5f);
    EXPECT_FALSE(Character().isWind);
}

TEST_F(Hazards, TouchedPlankGoesEvenDuringAPauseAndNeverReturns)
{
    Enter("{template: VanishingPlank, at: [0, 3, 6]}");
    Drop({0, 3, 6});
    RunFor(0.3f);
    // The plank has been touched but still bears the character. It goes during the pause that
    // follows, and the replay must not bring it back.
    EXPECT_NEAR(Character().Position().y, 3, 0.05f);
    SetPaused(true);
    RunFor(0.25f);
    SetPaused(false);
    Replay();
    EXPECT_FALSE(Named("VanishingPlank").IsActive());
}

TEST_F(Hazards, SoundGlassBearsAndCrackedGlassFallsWithTheCharacter)
{
    Enter("{template: GlassPanel, at: [0, 3, 6]}, {template: CrackedGlassPanel, at: [0, 3, 12]}");
    for (const auto& [name, height] : {std::pair{"GlassPanel", 3.0f}, {"CrackedGlassPanel", 0.0f}}) {
        Drop(Named(name).Position() + kUp);
        RunFor(2);
        EXPECT_NEAR(Character().Position().y, height, 0.05f) << name;
        // A shard is checked as well as the character: it stays at 3 with the sound glass and
        // drops to the floor with the cracked one.
        EXPECT_NEAR(Named(name).FindObject("FarLeft")->Position().y, height, 0.2f) << name;
    }
}

TEST_F(Hazards, GlassWithTooFewShardCollidersIsRefused)
{
    Play();
    // A single collider is named for a panel with more shards than that, and this has to fail
    // while the panel is being placed rather than when it breaks.
    EXPECT_THROW(Place("[{template: GlassPanel, Glass: {colliders: [NearLeft]}}]"), DataError);
}

TEST_F(Hazards, FireballsLiveSevenSecondsOfPlayAndLeapAfreshFromThePool)
{
    Play();
    SceneObject& vent = Place("[{template: FireballVent, at: [0, 0, 10], SpawnFireBall: {timeDelay: 2}}]");
    const auto alight = [] { return Scenes().FindAll<FireBall>().size(); };
    EXPECT_EQ(alight(), 1U);
    SetPaused(true);
    RunFor(8);
    SetPaused(false);
    EXPECT_EQ(alight(), 1U);
    // With a ball every two seconds, those of seconds 0, 2, 4 and 6 are alight at 6.5. At 7.5 the
    // first has burnt out after its seven seconds and three remain.
    RunFor(6.5f);
    EXPECT_EQ(alight(), 4U);
    RunFor(1);
    EXPECT_EQ(alight(), 3U);

    // At 8.6 the ball thrown at second 8 is 0.6 seconds into its leap. It is the first one reused,
    // so it must start from the vent again and not from where it ended.
    RunFor(1.1f);
    EXPECT_GT(Scenes().Find<FireBall>()->Position().y, 3) << "the first one, at the top of its second leap";
    vent.Find<SpawnFireBall>()->SetEnabled(false);
    // With the vent switched off at 8.6, only the ball of second 8 is left at 14.6. It goes out at
    // 15.
    RunFor(6);
    EXPECT_EQ(alight(), 1U);
    RunFor(1);
    EXPECT_EQ(alight(), 0U);
    EXPECT_EQ(Scenes().FindAll<FireBall>(Among::All).size(), 5U) << "four, and the one that the pool copies";
}

TEST_F(Hazards, LavaFlowsDuringPlayAndHasAFloorForAShieldedCharacter)
{
    Enter("{template: LavaPool, at: [0, 5, 10], size: [8, 1, 8]}");
    const Material& lava = *Assets().Find<Material>("Lava");
    // The material is a shared asset whose offset may already have moved, so the flow is measured
    // as a difference. Of the two seconds that follow, only the unpaused one counts.
    const float start = lava.textureOffset.y;
    RunFor(1);
    SetPaused(true);
    RunFor(1);
    SetPaused(false);
    EXPECT_NEAR(lava.textureOffset.y - start, 0.5f, 0.02f);

    RaiseShield();
    Drop({3, 7, 13});
    RunFor(2);
    EXPECT_GT(Character().Position().y, 4);
    EXPECT_FALSE(Character().isDie);
    // Resetting the character takes the shield away while it is still in the lava, and this must
    // kill it without a new fall.
    Character().SetInfo();
    RunFrames(2);
    EXPECT_EQ(DeathScreen(), PopupType::Skip);
}

} // namespace
