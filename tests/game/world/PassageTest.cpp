/*
 * Sends the character through doors, gates, ladders and platforms and checks whether it arrives on
 * the other side. RunTo serves both ways: failing within its time shows that a passage is barred,
 * and succeeding shows that it is open. Several tests therefore try the way first, then use the
 * weapon, knob, lever or switch, and try again. Order matters, because the character goes on from
 * where the last run or Drop left it, and Replay is used to show which changes last.
 */
#include "engine/graphics/Light.h"
#include "engine/tween/TweenRunner.h"
#include "game/flow/managers/RfHolder.h"
#include "game/world/doors/Doorknob.h"
#include "tests/game/world/RoomTest.h"

using namespace engine;

namespace {

using Passages = RoomTest;

TEST_F(Passages, DoorsSwingAwayFromTheCharacterInEveryDirection)
{
    Enter(R"({template: SwingDoor, at: [0, 0, 26]}, {template: SwingDoorSouth, at: [0, 0, 14]},
             {template: SwingDoorEast, at: [6, 0, 20]}, {template: SwingDoorWest, at: [-6, 0, 20]})");
    const Vec3 middle(0, 0, 20);
    // The four doors stand 6 away from the middle, one on each side. Each run goes through a door
    // and back again, and the leaf must still point the way the character first went.
    for (const auto& [door, way] : {std::pair{"SwingDoor", kForward},
                                    {"SwingDoorSouth", -kForward},
                                    {"SwingDoorEast", kRight},
                                    {"SwingDoorWest", -kRight}}) {
        SCOPED_TRACE(door);
        Drop(middle);
        EXPECT_TRUE(RunTo(middle + 10.0f * way, 2));
        EXPECT_TRUE(RunTo(middle, 2));
        EXPECT_TRUE(IsNear(Named(door).FindObject("Leaf")->Right(), way, 0.01f));
    }
    // There are eight passages but only four sounds, so a door that is already open does not open
    // again on the way back.
    EXPECT_EQ(TimesHeard("SfxdoorOpen"), 4);
}

TEST_F(Passages, OpenDoorStartsNoTweensDuringAPauseOrOnceItIsStill)
{
    Enter("{template: SwingDoor, at: [0, 0, 6]}");
    RunFor(2);
    const auto tweens = [] { return The<TweenRunner>().Count(); };
    const std::size_t before = tweens();

    Drop({0, 0, 5});
    SetPaused(true);
    // The pause begins while the door is swinging. A door that started a new tween every frame
    // would let the count grow during the two paused seconds, as none of them could finish.
    const std::size_t swinging = tweens();
    ASSERT_GT(swinging, before);
    RunFor(2);
    EXPECT_LE(tweens(), swinging);

    SetPaused(false);
    RunFor(3);
    EXPECT_LE(tweens(), before);
}

TEST_F(Passages, BoardsAndBricksGiveWayOnlyToAWeaponAndStayBroken)
{
    Enter("{template: BreakableDoor, at: [0, 0, 5]}, {template: BreakableBricks, at: [0, 0, 10]}");
    // Shows that the boards really bar the way to bare hands, without which the later runs would
    // prove nothing.
    EXPECT_FALSE(RunTo({0, 0, 7}, 2));

    Drop({0, 0, 2});
    Wield(WeaponType::Spoon);
    EXPECT_TRUE(RunTo({0, 0, 13}));
    EXPECT_EQ(TimesHeard("SfxBreakRock"), 1);
    EXPECT_FALSE(Named("Battens").IsActive());

    Replay();
    // The weapon is taken away after the replay, so the way can only be open because the boards
    // and bricks have stayed broken.
    Wield(WeaponType::None);
    EXPECT_TRUE(RunTo({0, 0, 13}));
}

TEST_F(Passages, HintsRetireOnceTakenAndNotBefore)
{
    Enter(R"({template: BreakableBricks, at: [0, 0, 10]},
             {name: SpoonHint, template: CellsBubble, at: [3, 2, 4], Hint: {weapon: Spoon}},
             {name: BricksHint, template: CellsBubble, at: [-3, 2, 4], Hint: {broken: BreakableBricks}})");
    RunFor(1);
    EXPECT_TRUE(Named("SpoonHint").IsActive());
    EXPECT_TRUE(Named("BricksHint").IsActive());

    Wield(WeaponType::Spoon);
    RunFor(1);
    EXPECT_FALSE(Named("SpoonHint").IsActive());
    // Having the spoon settles only the first hint. The other waits for the bricks themselves to
    // be broken.
    EXPECT_TRUE(Named("BricksHint").IsActive());
    EXPECT_TRUE(RunTo({0, 0, 13}));
    RunFor(1);
    EXPECT_FALSE(Named("BricksHint").IsActive());

    // Taken before it was ever seen: a launch with the spoon in hand.
    Enter("{name: SpoonHint, template: CellsBubble, at: [3, 2, 4], Hint: {weapon: Spoon}}",
          Holding(WeaponType::Spoon));
    RunFor(1);
    EXPECT_FALSE(Named("SpoonHint").IsActive());
}

TEST_F(Passages, TheGuideArrowMakesWayForTheCharacterAndComesBack)
{
    Enter("{template: GuideArrow, at: [0, 0, 8]}");
    // The arrow hides by shrinking, so its scale along x is enough to tell: 1 is fully shown and 0
    // is gone.
    const auto size = [] { return Named("Pointer").LocalScale().x; };
    RunFor(1);
    EXPECT_FLOAT_EQ(size(), 1);
    Drop({0, 0, 7});
    RunFor(1);
    EXPECT_FLOAT_EQ(size(), 0);
    // This is 8 beyond the arrow, as far away as the start was, so it must be back at full size.
    Drop({0, 0, 16});
    RunFor(1);
    EXPECT_FLOAT_EQ(size(), 1);
}

TEST_F(Passages, ReplayDropsARisingGateAndItsKnobRaisesItAgain)
{
    Enter("{template: KnobGate, at: [0, 0, 10]}");
    Doorknob& knob = *Named("KnobGate").FindBelow<Doorknob>();
    // The holder is pointed at this gate's knob by hand, as the gate was put in the room by the
    // test.
    RfHolder::Instance()->doorKnob = knob;
    EXPECT_FALSE(RunTo({0, 0, 13}, 2));

    Drop(knob.Position());
    RunFor(0.5f);
    EXPECT_LT(knob.Position().y, -0.1f);
    EXPECT_GT(Named("Portcullis").Position().y, 0.5f);
    // The character has to leave the knob before the reset, or it would go on pressing it.
    Drop({0, 0, 0});
    knob.ResetToOrigin();
    // The reset comes while the gate is on its way up. Two seconds are enough to show a rise that
    // was not stopped, as it would carry the gate away from 0 again.
    RunFor(2);
    EXPECT_NEAR(Named("Portcullis").Position().y, 0, 1e-4f);

    ASSERT_TRUE(RunTo(knob.Position()));
    // Stepping back gives the gate time to rise before the character runs at it.
    ASSERT_TRUE(RunTo({0, 0, 7}));
    EXPECT_TRUE(RunTo({0, 0, 13}));
}

TEST_F(Passages, LeverRaisesItsGateForGood)
{
    Enter("{template: LeverGate, at: [0, 0, 10]}");
    EXPECT_FALSE(RunTo({0, 0, 13}, 2));

    ASSERT_TRUE(RunTo({2, 0, 6.5f}));
    EXPECT_TRUE(Named("Lever/Thrown").IsActive());
    // The lever is not touched again after the replay, so the gate must have stayed up.
    Replay();
    EXPECT_TRUE(RunTo({0, 0, 13}));
}

TEST_F(Passages, AutoDoorOpensOnceAndShutsBehindTheCharacter)
{
    Enter("{template: AutoDoor, at: [0, 0, 8]}, {template: DoorCloser, at: [0, 2, 13], size: [6, 4, 1]}");
    EXPECT_TRUE(RunTo({0, 0, 14}, 2.5f));
    EXPECT_FALSE(Named("DoorCloser").IsActive());
    // The closer at z = 13 was crossed on the way to 14 and has used itself up. The door behind
    // must now hold the character back.
    EXPECT_FALSE(RunTo({0, 0, 5}, 3));
    EXPECT_TRUE(IsNear(Named("AutoDoor/Leaf").Right(), kRight));
}

TEST_F(Passages, StairsAndLaddersLeadUp)
{
    // The stairs lead to a block whose top is at 2. The ladder stands on it at z = 13 against a
    // second block with its top at 6, so both climbs are needed to get above 5.9.
    Enter(R"({template: Stairs, at: [0, 0, 3]}, {template: Block, at: [0, 1, 11], size: [4, 2, 4]},
             {template: Ladder, at: [0, 2, 13]}, {template: Block, at: [0, 3, 16], size: [4, 6, 6]})");
    EXPECT_TRUE(RunTo({0, 0, 11}, 3));
    EXPECT_NEAR(Character().Position().y, 2, 0.1f);
    EXPECT_TRUE(RunTo({0, 0, 17}, 3));
    EXPECT_GT(Character().Position().y, 5.9f);
}

TEST_F(Passages, SwitchSwingsTheLadderWithinReachOnce)
{
    Enter(R"({template: TurningLadder, at: [0, 0, 10]}, {template: Block, at: [0, 2, 13], size: [10, 4, 6]},
             {template: LadderSwitch, at: [-4, 0, 5]})");
    EXPECT_FALSE(RunTo({0, 0, 14}, 3));

    // The switch is stepped on twice, with a walk away in between. The second press must make no
    // sound and must not swing the ladder out of reach again.
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(RunTo({-4, 0, 5}));
        ASSERT_TRUE(RunTo({0, 0, 5}));
    }
    EXPECT_EQ(TimesHeard("SfxRedButton"), 1);
    EXPECT_TRUE(RunTo({0, 0, 14}));
}

TEST_F(Passages, PlatformCarriesTheCharacterThereAndBackAndLetsGo)
{
    Enter("{template: CarryingPlatform, at: [0, 2, 6]}");
    Drop(Named("Deck").Position() + Vec3(1, 0, 0));
    // The character stands 1 to the right of the deck's centre and is never steered, so keeping
    // that distance for nine seconds means that it is carried.
    for (int second = 0; second < 9; ++second) {
        RunFor(1);
        EXPECT_TRUE(IsNear(Character().Position() - Named("Deck").Position(), {1, 0, 0}, 0.15f)) << second;
    }
    EXPECT_TRUE(Character().Object().IsWithin(Named("Deck")));

    ASSERT_TRUE(RunTo({6, 0, 6}));
    // Stepping off must undo the parenting, or the platform would go on dragging the character
    // along.
    EXPECT_FALSE(Character().Object().Parent());
}

TEST_F(Passages, PlatformLeavesAloneACharacterWhoHasSteppedOnToTheNext)
{
    // The two triggers meet at z = 5.5, so the character enters the far one about when it leaves
    // the near one. The near one must not clear a parent that is by then the other's.
    Enter(R"({name: Near, template: Trigger, at: [0, 0, 4], BoxCollider: {size: 3}, GateMove: {}},
             {name: Far, template: Trigger, at: [0, 0, 7], BoxCollider: {size: 3}, GateMove: {}})");
    ASSERT_TRUE(RunTo({0, 0, 7.5f}));
    EXPECT_TRUE(Character().Object().IsWithin(Named("Things/Far")));
}

TEST_F(Passages, LightIsOnOnlyWithinFiftyOfTheCharacter)
{
    Enter("{name: Near, template: NearLight, at: [0, 0, 49.9]}, {name: Far, template: NearLight, at: [0, 0, "
          "50.1]}");
    EXPECT_TRUE(Named<Light>("Near").IsRunning());
    EXPECT_FALSE(Named<Light>("Far").IsRunning());
    // One step forward brings the far light from 50.1 to 49.1 away, inside the limit of 50.
    Drop({0, 0, 1});
    EXPECT_TRUE(Named<Light>("Far").IsRunning());
}

} // namespace
