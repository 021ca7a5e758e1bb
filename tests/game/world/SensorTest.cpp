/*
 * Walks the character through small rooms and checks what pads, locks, cabinets, chests, mines and
 * steps do when it comes near, and that a replay puts them back. Each test enters a room laid out
 * along +z, moves by RunTo or Drop, lets time pass with RunFor and then looks up things by name.
 * Order matters within a test, since each stage starts from the position, items and spent things
 * that the one before left. Replay also drops the character at the origin, so what follows it is a
 * fresh walk from the start.
 */
#include "game/world/sensors/Sensor.h"
#include "engine/graphics/Mesh.h"
#include "game/flow/events/GameEvents.h"
#include "tests/game/Heard.h"
#include "tests/game/world/RoomTest.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

using Sensors = RoomTest;

TEST_F(Sensors, TwoBoxesCarriedOneAtATimeOpenTheDoorUntilAReplay)
{
    Enter(
        R"({name: First, template: CarryBox, at: [0, 0, 6]}, {name: Second, template: CarryBox, at: [0, 0, 9]},
             {name: LeftPad, template: BoxPad, at: [0, 0, 3]}, {name: RightPad, template: BoxPad, at: [0, 0, 12]},
             {template: TwoPadDoor, at: [0, 0, 16]})");
    // Taken before the first step, as both the change under a load and the return after a replay
    // are measured against it.
    const Color waiting = Named<Mesh>("LeftPad/Plate").OwnMaterial().color;

    // On the way from 0 to 14 the hands are empty at the left pad (3), take First at 6, are full
    // at Second (9) and are emptied by the right pad at 12.
    ASSERT_TRUE(RunTo({0, 0, 14}));
    EXPECT_FALSE(Named<Sensor>("LeftPad").status) << "crossed with empty hands";
    EXPECT_TRUE(Named("Second").IsActive()) << "passed with full hands";
    EXPECT_TRUE(Named("RightPad/Load").IsActive());
    EXPECT_EQ(Character().CarryItemType, CarryItemType::None);
    EXPECT_FALSE(RunTo({0, 0, 18}, 2));

    // The way back crosses Second at 9 with free hands, so it is the box that loads the left pad
    // and completes the pair.
    ASSERT_TRUE(RunTo({0, 0, 3}));
    EXPECT_NE(Named<Mesh>("LeftPad/Plate").Look().color, waiting);
    EXPECT_TRUE(RunTo({0, 0, 18}));
    EXPECT_EQ(TimesHeard("SfxButtonDoor"), 2);
    EXPECT_EQ(TimesHeard("SfxSlideGate"), 1);

    Replay();
    EXPECT_TRUE(Named("First").IsActive());
    EXPECT_FALSE(Named("LeftPad/Load").IsActive());
    EXPECT_EQ(Named<Mesh>("LeftPad/Plate").Look().color, waiting);
    // One pass from the start loads the right pad alone, so the door at 16 stays shut.
    EXPECT_FALSE(RunTo({0, 0, 18}, 4));
    EXPECT_TRUE(Named<Sensor>("RightPad").status) << "the pads work again";
}

TEST_F(Sensors, PadDoorOpensFromItsPadUntilAReplay)
{
    Enter("{template: PadDoor, at: [0, 0, 10]}");
    EXPECT_TRUE(RunTo({0, 0, 13}));
    EXPECT_TRUE(Named("PadDoor/Pressed").IsActive());

    Replay();
    EXPECT_FALSE(Named("PadDoor/Pressed").IsActive());
    Drop({0, 0, 8});
    EXPECT_FALSE(RunTo({0, 0, 13}, 2));
}

TEST_F(Sensors, OnlyTheSpoonBreaksACabinetAndItsKeyIsHeldBeforeItArrives)
{
    Enter("{template: KeyCabinet, at: [0, 0, 6]}");
    const Vec3 shelf = Named("Prize").Position();
    // Standing one metre short of the cabinet for a whole second is far longer than the spoon
    // needs below, so time is not what keeps it whole.
    for (const WeaponType weapon : {WeaponType::None, WeaponType::BazookaFruit}) {
        Wield(weapon);
        Drop({0, 0, 5});
        RunFor(1);
        EXPECT_TRUE(Named("Cupboard").IsActive());
        Drop({0, 0, 0});
    }

    Wield(WeaponType::Spoon);
    Drop({0, 0, 5});
    RunFor(0.2f);
    EXPECT_TRUE(Named("Cupboard").IsActive());
    RunFor(0.2f);
    EXPECT_FALSE(Named("Cupboard").IsActive());
    EXPECT_EQ(Character().PickUpItemType, PickUpItemType::Key);
    // The key counts as held 0.4 seconds after the drop, while the prize is still seen at 1.2 and
    // is gone by 1.8, having ended one unit above the character.
    RunFor(0.8f);
    EXPECT_TRUE(Named("Prize").IsActive());
    RunFor(0.6f);
    EXPECT_FALSE(Named("Prize").IsActive());
    EXPECT_TRUE(IsNear(Named("Prize").Position(), Character().Position() + kUp, 0.05f));

    Replay();
    EXPECT_TRUE(Named("Cupboard").IsActive());
    EXPECT_TRUE(IsNear(Named("Prize").Position(), shelf));
    EXPECT_EQ(Character().PickUpItemType, PickUpItemType::None);
}

TEST_F(Sensors, EmptyCabinetGivesNoKeyAndIsPutBackOnlyByItsOwnCheckpoint)
{
    Enter("{template: Cabinet, at: [0, 0, 6]}");
    Wield(WeaponType::Spoon);
    EXPECT_TRUE(RunTo({0, 0, 9}));
    RunFor(2);
    EXPECT_EQ(Character().PickUpItemType, PickUpItemType::None);

    // A box put straight into the hands shows whether a replay resets the character: checkpoint 1
    // leaves box and broken cabinet alone, checkpoint 0 resets both.
    Character().CarryItemType = CarryItemType::Box;
    Replay(1);
    EXPECT_FALSE(Named("Cupboard").IsActive());
    EXPECT_EQ(Character().CarryItemType, CarryItemType::Box);
    Replay(0);
    EXPECT_TRUE(Named("Cupboard").IsActive());
    EXPECT_EQ(Character().CarryItemType, CarryItemType::None);
}

TEST_F(Sensors, LockAsksForTheKeyAndOneKeyOpensEveryLockUntilAReplay)
{
    Enter(R"({name: First, template: LockedDoor, at: [0, 0, 6]}, {template: LockedDoor, at: [0, 0, 12]},
             {template: KeyPickup, at: [4, 0, 3]})");
    Heard<MessageEvent> toasts;
    int alarms = 0;
    // Counts how often the first lock acts, apart from the toasts: a refusal raises a toast but
    // must not run the action.
    Named<Sensor>("First").action.Add(toasts, [&] { ++alarms; });

    EXPECT_FALSE(RunTo({0, 0, 9}, 2));
    EXPECT_THAT(toasts.events, testing::ElementsAre(testing::Field(&MessageEvent::message, "Find the Key")));
    EXPECT_EQ(alarms, 0);

    ASSERT_TRUE(RunTo({4, 0, 3}));
    ASSERT_TRUE(RunTo({0, 0, 3}));
    EXPECT_FALSE(Named("KeyPickup").IsActive());
    EXPECT_TRUE(RunTo({0, 0, 16}));
    EXPECT_TRUE(RunTo({0, 0, 3}));
    // The first door was passed on the way out and again on the way back, yet its lock acted once.
    EXPECT_EQ(alarms, 1);

    Replay();
    EXPECT_FALSE(RunTo({0, 0, 9}, 2));
    // A second toast means that the replay took the key away as well as closing the door.
    EXPECT_EQ(toasts.events.size(), 2U);
}

TEST_F(Sensors, ChestKillsAtAnyDistanceEvenDuringAPause)
{
    Enter("{template: Chest, at: [0, 0, 6]}");
    // Being near for a moment is enough to set the chest off; the next drop is some 38 units away
    // from it.
    Drop({0, 0, 5});
    Drop({30, 0, 30});
    RunFor(0.6f);
    SetPaused(true);
    // Alive at 1.3 seconds and dead by 1.6, with all but the first 0.6 spent in the pause, so the
    // countdown cannot be running on paused time.
    RunFor(0.7f);
    EXPECT_FALSE(Character().isDie);
    RunFor(0.3f);
    EXPECT_EQ(DeathScreen(), PopupType::Revive);

    DeclineAndReplay();
    EXPECT_TRUE(Named("Chest/Bomb").IsActive());
    EXPECT_TRUE(IsNear(Named("Chest/Lid").Up(), kUp));
}

TEST_F(Sensors, AChestSetInARowOfStandsIsNotSetOffAlongTheirFrontNorThroughTheSlotAtItsEnd)
{
    // The stands are at z 3 and 9.6, and the chest at 6.3 is midway between them.
    Enter(R"({template: GuardTrophy, at: [0, 0, 3], turn: [0, 90, 0], repeat: {count: 2, step: [0, 0, 6.6]}},
             {template: Chest, at: [0, 0, 6.3], turn: [0, 90, 0]})");
    Drop({1.12f, 0, 0}); // Its side 0.01 from the stands' fronts.
    ASSERT_TRUE(RunTo({1.12f, 0, 12}));
    // Through the row, down the middle of the 0.95 between the first stand's end and the trunk's.
    Drop({-2, 0, 5.075f});
    ASSERT_TRUE(RunTo({2, 0, 5.075f}));
    // Two seconds outlast the 1.6 within which a touched chest kills, so a chest set off on either
    // pass would show here.
    RunFor(2);
    EXPECT_FALSE(Character().isDie);
    EXPECT_TRUE(IsNear(Named("Chest/Lid").Up(), kUp));
}

TEST_F(Sensors, ShieldOutlastsChestAndMineAndASpentMineIsHarmlessUntilAReplay)
{
    Enter("{template: Mine, at: [0, 0, 4]}, {template: Chest, at: [0, 0, 9]}");
    RaiseShield();
    // Stopping at 8 crosses the mine at 4 and comes within a metre of the chest at 9, which gives
    // the two booms.
    ASSERT_TRUE(RunTo({0, 0, 8}));
    RunFor(2);
    EXPECT_EQ(TimesHeard("SfxBoom"), 2);
    EXPECT_FALSE(Character().isDie);

    // With the shield still up, the walk back over the mine would prove nothing about its being
    // spent.
    EventManager::Instance().Raise(BoosterEvent(BoosterType::shield, false));
    EXPECT_TRUE(RunTo({0, 0, 1}));
    Replay();
    EXPECT_FALSE(RunTo({0, 0, 6}));
    EXPECT_EQ(DeathScreen(), PopupType::Revive);
}

TEST_F(Sensors, StepBearsForHalfASecondAndComesBackOnAReplay)
{
    Enter("{template: CollapsingStep, at: [0, 4, 6]}");
    // The second round shows that a step put back by a replay bears and collapses just as the
    // first time.
    for (int life = 0; life < 2; ++life) {
        Drop({0, 4, 6});
        RunFor(0.4f);
        EXPECT_NEAR(Character().Position().y, 4, 0.05f);
        RunFor(2);
        EXPECT_NEAR(Character().Position().y, 0, 0.05f);
        EXPECT_EQ(Named<Mesh>("CollapsingStep/Slab").Look().color.a, 0);

        Replay();
        RunFor(1.1f);
        EXPECT_EQ(Named<Mesh>("CollapsingStep/Slab").Look().color.a, 1);
    }
}

} // namespace
