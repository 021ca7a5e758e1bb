/*
 * Arms the character through pickups, a saved profile or Wield, then swings or fires and checks
 * what was hit, what was spent and what the HUD shows. Shots are counted as the Bullet or
 * Projectile objects found in the scenes, so the count drops again once a shot is over. Victim
 * takes the place of a shootable bot and adds up its damage. A Heard object collects messages and
 * has to exist before the action that sends them.
 */
#include "engine/canvas/Text.h"
#include "engine/canvas/UiImage.h"
#include "engine/physics/Collider.h"
#include "game/flow/events/GameEvents.h"
#include "game/flow/managers/GameManager.h"
#include "game/player/Damageable.h"
#include "game/player/hud/FireButtons.h"
#include "game/player/weapons/Bullet.h"
#include "game/player/weapons/Pickups.h"
#include "game/player/weapons/PlayerRobot.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/world/bots/IDamageableShooter.h"
#include "game/world/projectiles/Projectile.h"
#include "tests/game/player/PlayerTest.h"

using namespace engine;

namespace {

using Weapons = PlayerTest;

constexpr Vec2 kUpToTheSky{0, 400};
// The box spans x from -2 to 2 and y from 0 to 4, with its near face at z = 5.5, so a shot fired
// straight ahead from the start meets it.
constexpr const char* kBossAhead = "- {name: Dummy, tag: Boss, layer: Boss, at: [0, 2, 6], size: [4, 4, 1], "
                                   "BoxCollider: {}, Damageable: {HP: 1000}}";

// A target that only adds up what it is dealt. It never reports itself dead, so a hit cannot take
// it out of consideration for the next one.
class Victim final : public Behaviour, public IDamageableShooter {
public:
    bool IsDie() const override { return false; }
    void TakeDamage(float damage) override { taken += damage; }

    float taken = 0;
};

// Bullets resting in the pool are left out, because FindAll passes over them unless it is asked
// for Among::All.
std::size_t BulletsOut()
{
    return Scenes().FindAll<Bullet>().size();
}

std::string Counter()
{
    return Named<BtnShoot>("FruitButton").txBulletCount->Content();
}

TEST_F(Weapons, APickupBringsItsModelItsControlsAndItsView)
{
    struct Case {
        std::string_view pickup;
        WeaponType weapon;
        std::string_view shown;
        float lift;
    };
    Play();
    // The pickups are taken one after another in the same game, so each case also checks that the
    // previous weapon's model and buttons are gone. The expected text lists the names in the order
    // of the two loops below, with a space after each, so one name too many fails as surely as one
    // missing.
    for (const auto& [pickup, weapon, shown, lift] : {
             Case{"FruitBazookaPickup", WeaponType::BazookaFruit,
                  "Convict HeldFruitBazooka JumpButton Boosters Crosshair FruitButton ", 1},
             Case{"SpoonPickup", WeaponType::Spoon, "Convict HeldSpoon JumpButton Boosters SpoonIcon ", 0},
             Case{"RocketBazookaPickup", WeaponType::BazookaRoket,
                  "Convict HeldRocketBazooka JumpButton Boosters Crosshair RocketButton ", 1},
             Case{"RobotPickup", WeaponType::Robot, "Robot Crosshair RobotGunButton RobotRocketButton ",
                  1.5f},
         }) {
        SCOPED_TRACE(pickup);
        const SceneObject& placed = Place(fmt::format("- {{template: {}}}", pickup));
        RunFor(0.2f);
        // The robot is handed over only after an advertisement, while the other pickups work on
        // touch.
        if (weapon == WeaponType::Robot)
            WatchAdvertisement();
        RunFor(0.2f);

        std::string seen;
        for (const char* name : {"Convict", "Robot", "HeldSpoon", "HeldFruitBazooka", "HeldRocketBazooka"})
            if (Character().Object().FindObject(name)->IsActive())
                seen.append(name).append(" ");
        for (const char* name : {"JumpButton", "Boosters", "SpoonIcon", "Crosshair", "FruitButton",
                                 "RocketButton", "RobotGunButton", "RobotRocketButton"})
            if (IsShown(name))
                seen.append(name).append(" ");
        EXPECT_EQ(seen, shown);
        EXPECT_FALSE(placed.IsActive());
        EXPECT_EQ(Profile().weapon, static_cast<int>(weapon));
        EXPECT_EQ(Character().playerAnimator->animator->LayerWeight(2), IsBazooka(weapon) ? 1 : 0);
        EXPECT_TRUE(IsNear(Named("CameraRig/Lift").LocalPosition(), kUp * lift));
    }
}

TEST_F(Weapons, ASaveMadeAsTheRobotStartsOnFootWithTheSpoon)
{
    // The profile is corrected too, not just the character, so the next launch does not find the
    // robot in it again.
    Play("[]", Holding(WeaponType::Robot));
    EXPECT_EQ(Character().WeaponType, WeaponType::Spoon);
    EXPECT_EQ(Profile().weapon, static_cast<int>(WeaponType::Spoon));
    EXPECT_TRUE(Character().playerTrans->IsActive());
    EXPECT_TRUE(IsShown("JumpButton") && IsShown("SpoonIcon"));
    EXPECT_FALSE(IsShown("RobotGunButton"));
}

TEST_F(Weapons, ARewardVanishesAtOnceButHidesItsRivalOnlyWhenPaidFor)
{
    Play(R"(
- {name: Free, template: RocketBazookaPickup, at: [5, 0, 0], Weapon: {other: Paid}}
- {name: Paid, template: RobotPickup, at: [-5, 0, 0], Weapon: {other: Free}}
)");
    // Touching the paid pickup hides it at once, but the character stays unarmed and the rival
    // remains on offer until the advertisement has been watched.
    Character().SetPosition({-5, 0, 0});
    RunFrames(5);
    EXPECT_FALSE(IsShown("Paid"));
    EXPECT_TRUE(IsShown("Free"));
    EXPECT_EQ(Character().WeaponType, WeaponType::None);

    WatchAdvertisement();
    EXPECT_FALSE(IsShown("Free"));
}

TEST_F(Weapons, ASwingNeedsAWeaponAndBreaksTheDoorAsItLands)
{
    Play("- {template: BreakableDoor, at: [0, 0, 4]}");
    const Collider& door = Named<Collider>("BreakableDoor");
    // Pushing against the door with bare hands for two seconds must leave it whole.
    Push(kForward, 2);
    EXPECT_TRUE(door.IsEnabled());
    ASSERT_TRUE(RunTo({0, 0, 0}));
    RunFrames(1);

    Wield(WeaponType::Spoon);
    hands.Steer(kForward);
    ASSERT_TRUE(RunUntil([] { return bool(Character().playerWeapons->breakprocess); }));
    // A few frames into the swing the collider is still on, so the door must not break as the
    // swing begins. The stick stays held, and the character walks through as soon as the way is
    // clear.
    RunFrames(3);
    EXPECT_TRUE(door.IsEnabled());
    EXPECT_TRUE(RunUntil([] { return Feet().z > 5; }, 1));
}

TEST_F(Weapons, FoodIsRefusedToTheSpoonAndGrowsBack)
{
    Play("- {template: AmmoBox, at: [0, 0, 3]}", Holding(WeaponType::Spoon));
    const Ammobox& box = Named<Ammobox>("AmmoBox");
    Heard<MessageEvent> heard;
    // The run crosses the box at z = 3 and goes on to 6. Exactly one message may come out of it,
    // and the food must still be there.
    ASSERT_TRUE(RunTo({0, 0, 6}));
    ASSERT_EQ(heard.events.size(), 1U);
    EXPECT_EQ(heard.events[0].message, "Find the Bazooka");
    EXPECT_TRUE(box.objCur->IsActive());

    Wield(WeaponType::BazookaFruit);
    ASSERT_TRUE(RunTo({0, 0, 3}));
    // The first helping is taken on arrival. Nine seconds later the box is still empty, and by
    // 10.5 it has refilled and been emptied again by the character standing on it, which makes the
    // count 2.
    RunFor(9);
    EXPECT_EQ(Counter(), "1");
    EXPECT_FALSE(box.objCur->IsActive());
    RunFor(1.5f);
    EXPECT_EQ(Counter(), "2");
}

TEST_F(Weapons, AFruitShotNeedsFoodFreedomAndSomethingToAimAt)
{
    Play("[]", Holding(WeaponType::BazookaFruit));
    Heard<MessageEvent> heard;
    Tap("FruitButton");
    ASSERT_EQ(heard.events.size(), 1U);
    EXPECT_EQ(heard.events[0].message, "Collect Food");

    // There is food from here on, so the next two taps fail for other reasons: first the character
    // is frozen, then the view points at the sky. Neither may use up any of the three.
    Character().playerWeapons->ChangeBullet(3, false);
    Character().isCannotMove = true;
    Tap("FruitButton");
    Character().isCannotMove = false;
    Swipe(kUpToTheSky);
    Tap("FruitButton");
    EXPECT_EQ(BulletsOut(), 0U);
    EXPECT_EQ(Counter(), "3");

    // Taking 5 from 3 stops at 0 and does not leave a count of -2.
    Character().playerWeapons->ChangeBullet(-5, false);
    EXPECT_EQ(Counter(), "0");
}

TEST_F(Weapons, FruitSplashesTwoVictimsAtMostAndGoesBackToItsPool)
{
    // Places three spheres in a row at z = 6, 7 and 8, close enough together for one splash to
    // reach more than one.
    Play("- {tag: Bot, layer: BotDamgeable, at: [2, 1, 6], SphereCollider: {}, name: Cook, "
         "repeat: {count: 3, step: [0, 0, 1]}}",
         Holding(WeaponType::BazookaFruit));
    // The Victims have to be added before the shot, since they are what receives its damage. One
    // is added for each collider in the room.
    for (const auto& collider : Named("Room").FindAllBelow<Collider>())
        collider->Object().Add<Victim>();
    Character().playerWeapons->ChangeBullet(2, false);

    Tap("FruitButton");
    RunFor(1);
    std::vector<float> taken;
    for (const auto& victim : Scenes().FindAll<Victim>())
        taken.push_back(victim->taken);
    // The third entry is 0 although it stands only one further on, because a splash stops at two
    // victims.
    EXPECT_EQ(taken, (std::vector<float>{1, 1, 0}));
    EXPECT_EQ(Counter(), "1");
    // The bullet outlives its hit for a while and is back in the pool 2.5 seconds after the shot.
    EXPECT_EQ(BulletsOut(), 1U);
    RunFor(1.5f);
    EXPECT_EQ(BulletsOut(), 0U);
}

TEST_F(Weapons, AStrayFruitReturnsAfterTenSecondsOfItsOwnFlight)
{
    Play();
    const auto fire = [](Vec3 direction) {
        const Ref<Bullet> bullet = GameManager::Instance()->Pool->InstantiateBullet();
        bullet->SetPosition({5, 1, 0});
        bullet->SetInfo(BulletType::Cake, direction);
        return bullet;
    };
    // The first shot goes down and is back in the pool within five seconds, so the second gets the
    // same object. If the old timer were still running, it would end the second flight after five
    // seconds and not after ten.
    const Ref<Bullet> first = fire(-kUp);
    RunFor(5);
    ASSERT_EQ(fire(kUp), first);
    RunFor(9.8f);
    EXPECT_EQ(BulletsOut(), 1U);
    RunFor(0.4f);
    EXPECT_EQ(BulletsOut(), 0U);
}

TEST_F(Weapons, RocketsHurtTheBossAndOnlyAShotStartsTheCooldown)
{
    for (const auto& [weapon, button] : {std::pair{WeaponType::BazookaRoket, "RocketButton"},
                                         std::pair{WeaponType::Robot, "RobotRocketButton"}}) {
        SCOPED_TRACE(button);
        Play(kBossAhead);
        Wield(weapon);
        Named<Damageable>("Dummy").SetInfo();
        const BtnCountDown& cooldown = Named<BtnCountDown>(button);

        // The second tap falls within the cooldown and must not launch another rocket.
        Tap(button);
        Tap(button);
        EXPECT_EQ(Scenes().FindAll<Projectile>().size(), 1U);
        RunFor(cooldown.timeCoolDown);
        EXPECT_LT(Named<Damageable>("Dummy").HPPercent(), 1);
        EXPECT_EQ(Character().Damageable->HPPercent(), 1);

        // This shot starts the cooldown again. Putting the weapon away and taking it back must
        // clear it, so no part of the circle may remain filled.
        Tap(button);
        Wield(WeaponType::Spoon);
        RunFrames(1);
        Wield(weapon);
        RunFrames(3);
        EXPECT_EQ(cooldown.circle_coolDown->FillAmount(), 0) << "a button that comes back is ready";

        Swipe(kUpToTheSky);
        Tap(button);
        EXPECT_TRUE(cooldown.isShot);
    }
}

TEST_F(Weapons, TheRobotsGunFiresTenTimesASecondWhileHeld)
{
    Play(kBossAhead);
    Wield(WeaponType::Robot);
    const auto fired = [] { return Scenes().FindAll<Projectile>().size(); };
    RunFor(0.5f);
    hands.Hold(Named("RobotGunButton"));
    // Shots come every 0.1 seconds, the first one after such an interval. A hold of 1.05 seconds
    // therefore ends halfway between the tenth shot and an eleventh at 1.1.
    RunFor(1.05f);
    hands.LetGo();
    RunFor(0.3f);
    EXPECT_EQ(fired(), 10U);

    hands.Hold(Named("RobotGunButton"));
    RunFrames(1);
    // The finger is still on the button when the robot goes, so closing the robot has to stop the
    // firing by itself.
    Character().PlayerRobot->CloseRobot();
    RunFor(0.3f);
    EXPECT_EQ(fired(), 10U);
    EXPECT_TRUE(IsShown("Player/Convict"));
}

} // namespace
