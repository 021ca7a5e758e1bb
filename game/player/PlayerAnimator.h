#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/PlayerEnums.h"

namespace engine {
class Animator;
}

class PlayerWeapons;

/// Tells the character's animator what the character is doing.
class PlayerAnimator final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PlayerAnimator>& fields);

    void SetIDle();
    void Carry(CarryItemType carryItemType);
    void Moving(bool isMoving);
    void JumpTrigger();
    void Jump(bool isJumping);

    /// `state` is 1 on a ladder and 0 off it. On a ladder a `speed` of 0, with which the character does
    /// not climb, freezes the animation.
    void SetRunState(float state, float speed);

    void Die();
    void Attack();
    void SetBazoka(WeaponType weaponType);
    void Fly(bool isFly);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> box; ///< The model of the carried box.
};

/// Hears the events of the attack clip. It sits beside the animator.
class AnimationEvent final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AnimationEvent>& fields);

    void StartAttack() {}
    void EndAttack();

    engine::Ref<PlayerWeapons> _playerWeapon;
};
