#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/LayerMask.h"
#include "game/player/PlayerEnums.h"

#include <vector>

class BreakProcess;
class Player;
class Weapon;

/// The character's weapons: picks them up, shows the one in hand, swings it and fires it.
class PlayerWeapons final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PlayerWeapons>& fields);

    void SetInfo() { SetWeapon(); }

    /// Takes the weapon from the profile, with its model, its pose and its camera.
    void SetWeapon();

    void ChangeWeapon(WeaponType weaponType);
    void ChangeBullet(int count, bool resetBullet);
    void ShootFruit();

    /// False when there is nothing under the crosshair.
    bool ShootRoket();

    void StartAtk() {}

    /// Breaks what the character last swung at.
    void EndAtk();

    engine::Ref<::Player> Player;
    engine::Ref<engine::SceneObject> hit_point;           ///< The muzzle.
    engine::LayerMask layerMask;                          ///< What can be aimed at.
    std::vector<engine::Ref<engine::SceneObject>> weapon; ///< Models by `WeaponType`; gaps are allowed.
    engine::Ref<BreakProcess> breakprocess;

private:
    void OnTriggerEntered(engine::Collider& other) override;

    void PickWeapon(engine::Collider& other);
    void TakeWeapon(Weapon& pickup);
    void TakeAmmunition(engine::SceneObject& pickup);
    void Attack(engine::Collider& other);
};
