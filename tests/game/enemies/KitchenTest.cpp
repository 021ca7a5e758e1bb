/*
 * Plays a kitchen with a chef, a bazooka, ammunition and a door, and checks the fight from the
 * first shot to the open door, along with what a replay puts back. SetUp plays the room before
 * each test, which then either fetches the weapon and shoots or damages the chef directly. Results
 * are read from named objects in the scene, so the names in the room text and in the accessors
 * have to agree.
 */
#include "engine/anim/Animator.h"
#include "engine/canvas/UiImage.h"
#include "engine/graphics/Camera.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/world/bots/Bot_Cheif.h"
#include "tests/game/world/RoomTest.h"

using namespace engine;

namespace {

/// The chef's floor runs from z = 10 to 34. The door comes first, so that it starts before he does.
constexpr const char* kKitchen = R"(
- Kitchen: {ID: 0, botCheif: Chef, doorActionBot: KitchenDoor, allObj: [FruitBazookaPickup, Larder]}
  children:
    - {template: KitchenDoor, at: [0, 0, 36]}
    - {at: [0, 0, 22], NavArea: {size: [24, 4, 24], agentRadius: 0.9}}
    - {template: Block, at: [-10, 1.5, 14], size: [1, 3, 6]}
    - {template: Block, at: [-8, 1.5, 11], size: [5, 3, 1]}
    - {name: Stove, at: [-6, 0, 26]}
    - {name: Sink, at: [6, 0, 26]}
    - {template: Chef, at: [0, 0, 26], Bot_Cheif: {posMove: [Stove, Sink]}}
    - {template: FruitBazookaPickup, at: [0, 0, 4]}
    - {name: Larder, children: [{template: AmmoBox, at: [3, 0, 6], repeat: {count: 6, step: [2, 0, 0]}}]}
)";

class Kitchens : public RoomTest {
protected:
    void SetUp() override { Play(kKitchen); }

    static Bot_Cheif& Chef() { return Named<Bot_Cheif>("Chef"); }
    static std::string_view Pose() { return Named<Animator>("Chef/Model").StateName(); }
    static float HealthBar() { return Named<UiImage>("Chef/Fill").FillAmount(); }
    static float DoorHeight() { return Named("KitchenDoor/Shutter").Position().y; }

    static bool AwaitAttack()
    {
        return RunUntil([] { return Chef().AiState == AiState::Attack; });
    }

    void FetchBazookaAndFood()
    {
        // The pickup at z = 4 lies on the first run. The six boxes stand at x = 3, 5, 7, 9, 11 and
        // 13, so the second run crosses them all and leaves six bullets. A failed assertion leaves
        // only this helper, not the calling test.
        ASSERT_TRUE(RunTo({0, 0, 6}));
        ASSERT_TRUE(RunTo({13, 0, 6}));
        ASSERT_TRUE(RunTo({16, 0, 8}));
        ASSERT_EQ(Character().bulletCount, 6);
    }

    void ShootAtChef()
    {
        // He keeps walking, so the aim is renewed on each of the 40 frames before the shot.
        for (int frame = 0; frame < 40; ++frame) {
            hands.Aim(Chef().Position() - MainCamera()->Position());
            RunFrames(1);
        }
        Hands::Tap(Named("FruitButton"));
        RunFor(1.6f);
    }
};

TEST_F(Kitchens, FiveFruitFellTheChefAndOpenTheDoorAndAReplayStartsItAllAgain)
{
    for (const char* round : {"first", "after a replay"}) {
        SCOPED_TRACE(round);
        const Vec3 place = Chef().Position();
        FetchBazookaAndFood();
        EXPECT_FALSE(IsNear(Chef().Position(), place, 0.1f));
        EXPECT_EQ(Pose(), "Patrol");
        EXPECT_TRUE(IsShown("Chef/Gauge"));

        // The bar is read before each shot: 5 / 5 at first, 1 / 5 before the last. Five of the six
        // bullets are spent.
        for (int left = 5; left > 0; --left) {
            EXPECT_NEAR(HealthBar(), left / 5.0f, 0.01f);
            EXPECT_FLOAT_EQ(DoorHeight(), 0);
            ShootAtChef();
        }
        ASSERT_TRUE(Chef().IsDie());
        EXPECT_EQ(Pose(), "Dead");
        EXPECT_EQ(Character().WeaponType, WeaponType::Spoon);
        EXPECT_FALSE(IsShown("Chef/Gauge"));
        EXPECT_FALSE(IsShown("Larder"));

        RunFor(3);
        EXPECT_FALSE(IsShown("Chef"));
        hands.LiftAll();
        Drop({0, 0, 33});
        EXPECT_TRUE(RunTo({0, 0, 39}));

        Replay();
        // Has to be zero, or the bullet left over would make the next round collect seven instead
        // of six.
        EXPECT_EQ(Character().bulletCount, 0);
    }
}

TEST_F(Kitchens, AReplayBeforeTheChefFallsPutsTheBazookaBackOnTheCounterRatherThanLeaveItInHand)
{
    FetchBazookaAndFood();
    ASSERT_EQ(Character().WeaponType, WeaponType::BazookaFruit);
    ASSERT_FALSE(IsShown("FruitBazookaPickup"));
    Replay();
    EXPECT_EQ(Character().WeaponType, WeaponType::Spoon);
    EXPECT_EQ(Character().bulletCount, 0);
    EXPECT_TRUE(IsShown("FruitBazookaPickup"));
}

TEST_F(Kitchens, OnlyTheirOwnReplayHealsTheChef)
{
    Chef().TakeDamage(4);
    Character().playerWeapons->ChangeBullet(3, false);
    // The kitchen's ID is 0, so a replay of checkpoint 1 leaves the damage and the bullets alone.
    Replay(1);
    EXPECT_EQ(Chef().hpCur, 1);
    EXPECT_EQ(Character().bulletCount, 3);

    RunFor(0.2f);
    Replay(0);
    RunFor(0.2f);
    EXPECT_EQ(Chef().hpCur, 5);
    EXPECT_EQ(HealthBar(), 1);
    EXPECT_EQ(Character().bulletCount, 0);

    Drop({0, 0, 35});
    EXPECT_FALSE(RunTo({0, 0, 39}, 1));
}

TEST_F(Kitchens, AChefRevivedWhileStillLyingThereIsNotHiddenAfterwards)
{
    Chef().TakeDamage(5);
    RunFor(1);
    Replay();
    // A felled chef is hidden by 3 seconds after his fall. One second before the replay and three
    // after it go past that moment.
    RunFor(3);
    EXPECT_TRUE(IsShown("Chef"));
    EXPECT_EQ(Pose(), "Patrol");
}

TEST_F(Kitchens, AChefFelledInMidSwingStaysDown)
{
    Drop({0, 0, 18});
    ASSERT_TRUE(AwaitAttack());
    Chef().TakeDamage(5);
    const Vec3 place = Chef().Position();
    RunFor(1.8f);
    EXPECT_EQ(Pose(), "Dead");
    EXPECT_TRUE(IsNear(Chef().Position(), place));
}

TEST_F(Kitchens, ACornerTooTightForTheChefIsNoRefuge)
{
    // The inner corner of the two blocks is at (-9.5, 11.5), so this spot is 0.37 from either
    // face. The chef's agentRadius of 0.9 keeps his centre farther out, and he has to strike from
    // there.
    Drop({-9.13f, 0, 11.87f});
    EXPECT_TRUE(AwaitAttack());
}

TEST_F(Kitchens, TheHealthBarFacesTheCameraWhicheverWayTheChefWalks)
{
    for (int second = 0; second < 5; ++second) {
        RunFor(1);
        EXPECT_TRUE(IsNear(Named("Chef/Gauge").Forward(), MainCamera()->Object().Forward(), 0.01f));
    }
}

} // namespace
