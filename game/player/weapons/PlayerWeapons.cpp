/*
 * Handles the character's weapons from pickup to shot. A trigger contact may take a weapon, take
 * ammunition or start a swing, depending on the other object's tag. The profile holds the weapon
 * in hand, and `SetWeapon` copies it to the player, the models, the animator and the camera.
 * Ammunition is counted on the player and changed through `ChangeBullet`, which keeps the button's
 * display in step. A swing has two halves: `Attack` remembers the target and `EndAtk` breaks it.
 */
#include "game/player/weapons/PlayerWeapons.h"

#include "core/events/EventManager.h"
#include "engine/data/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/math/RandomGenerator.h"
#include "engine/physics/Collider.h"
#include "game/flow/audio/AudioManager.h"
#include "game/flow/events/GameEvents.h"
#include "game/flow/managers/GameManager.h"
#include "game/flow/managers/UIManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/camera/FollowPlayer.h"
#include "game/player/hud/ButtonController.h"
#include "game/player/hud/FireButtons.h"
#include "game/player/weapons/Aiming.h"
#include "game/player/weapons/Bullet.h"
#include "game/player/weapons/Pickups.h"
#include "game/player/weapons/PlayerRobot.h"
#include "game/world/doors/BreakProcess.h"
#include "services/ads/AdManager.h"

#include <algorithm>

namespace {

void Warn(std::string message)
{
    EventManager::Instance().Raise(MessageEvent(std::move(message), engine::kRed));
}

void ShowAmmunition(int count)
{
    UIManager::Instance()->ButtonController->btnShootFruit->ChangeBullet(count);
}

} // namespace

void PlayerWeapons::Describe(engine::Fields<PlayerWeapons>& fields)
{
    fields.Required("Player", &PlayerWeapons::Player);
    fields.Required("hit_point", &PlayerWeapons::hit_point);
    fields.Required("layerMask", &PlayerWeapons::layerMask);
    fields.Optional("weapon", &PlayerWeapons::weapon);
}

void PlayerWeapons::SetWeapon()
{
    const auto inHand = static_cast<WeaponType>(Profile().weapon);
    Player->WeaponType = inHand;
    // A weapon whose number has no entry in the list leaves all the models hidden.
    for (std::size_t i = 0; i < weapon.size(); ++i)
        if (weapon[i])
            weapon[i]->SetActive(i == static_cast<std::size_t>(inHand));
    Player->playerAnimator->SetBazoka(inHand);
    FollowPlayer::Instance()->CamForWeapon(inHand);
}

void PlayerWeapons::ChangeWeapon(WeaponType weaponType)
{
    if (weaponType == WeaponType::Robot)
        Player->PlayerRobot->SetInfo();
    // The profile is written first because `SetWeapon` reads the weapon back from it; the other
    // way round the old weapon would stay in hand.
    Profile().weapon = static_cast<int>(weaponType);
    SetWeapon();
}

void PlayerWeapons::ChangeBullet(int count, bool resetBullet)
{
    // A reset ignores `count`. Otherwise the total stops at zero: 2 with -1 gives 1, and 0 with -1
    // stays 0.
    Player->bulletCount = resetBullet ? 0 : std::max(Player->bulletCount + count, 0);
    ShowAmmunition(Player->bulletCount);
}

void PlayerWeapons::ShootFruit()
{
    if (Player->bulletCount <= 0) {
        ShowAmmunition(0);
        Warn("Collect Food");
        return;
    }
    if (Player->isCannotMove)
        return;

    const auto food = static_cast<BulletType>(engine::Random().Range(0, Bullet::kFoodCount));
    // The aim is settled before a bullet leaves the pool, so a shot at nothing costs neither a
    // pooled object nor ammunition.
    const auto aim = AimPoint(engine::MainCamera()->Object(), layerMask);
    if (!aim)
        return;

    const auto bullet = GameManager::Instance()->Pool->InstantiateBullet();
    bullet->SetPosition(hit_point->Position());
    // The direction runs from the muzzle to the aim point, not along the camera's view. Its length
    // does not matter, as the bullet normalizes it.
    bullet->SetInfo(food, *aim - hit_point->Position());
    AudioManager::Instance()->PlaySfx(SoundName::SfxBazokaShoot);
    ChangeBullet(-1, false);
}

bool PlayerWeapons::ShootRoket()
{
    const auto aim = AimPoint(engine::MainCamera()->Object(), layerMask);
    if (!aim)
        return false;
    // The rocket sounds its own shot, as every projectile does.
    FireAtBoss(ProjectileType::BazookaBullet, *Player, *hit_point, *aim);
    return true;
}

void PlayerWeapons::EndAtk()
{
    if (breakprocess)
        breakprocess->Process();
}

void PlayerWeapons::OnTriggerEntered(engine::Collider& other)
{
    PickWeapon(other);
    Attack(other);
}

void PlayerWeapons::PickWeapon(engine::Collider& other)
{
    if (other.HasTag("Weapon"))
        TakeWeapon(*other.Object().Find<Weapon>());
    else if (other.HasTag("Bullet"))
        TakeAmmunition(other.Object());
}

void PlayerWeapons::TakeWeapon(Weapon& pickup)
{
    pickup.Object().SetActive(false);
    // The rival and the type are copied into the closure, since with an advertisement it may run
    // well after this method has returned.
    const auto add = [this, rival = pickup.other, type = pickup.WeaponType] {
        if (rival)
            rival->SetActive(false);
        ChangeWeapon(type);
    };
    if (pickup.isReward)
        AdManager::Instance()->ShowRewardedVideo({*this, add}, {}, "robot");
    else
        add();
}

void PlayerWeapons::TakeAmmunition(engine::SceneObject& pickup)
{
    // The box is left stocked here, so the food is still there once the character comes back with
    // another weapon.
    if (Player->WeaponType == WeaponType::Spoon) {
        Warn("Find the Bazooka");
    } else if (const auto box = pickup.Find<Ammobox>()) {
        box->ToUp();
        ChangeBullet(1, false);
    }
}

void PlayerWeapons::Attack(engine::Collider& other)
{
    if (!other.HasTag("ObjBreak") || Player->WeaponType == WeaponType::None)
        return;
    Player->playerAnimator->Attack();
    // Overwritten by each swing, and null when the object has no `BreakProcess`; `EndAtk` then
    // does nothing.
    breakprocess = other.Object().Find<BreakProcess>();
}
