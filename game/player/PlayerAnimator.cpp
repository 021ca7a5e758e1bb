/*
 * Turns calls from the character's other parts into animator triggers, flags and layer weights.
 * Triggers start single actions such as a jump or an attack, while flags hold a state until the
 * next call changes it. In the other direction, AnimationEvent passes the end of the attack clip
 * on to PlayerWeapons.
 */
#include "game/player/PlayerAnimator.h"

#include "engine/data/Fields.h"
#include "game/player/AnimatorParameters.h"
#include "game/player/weapons/PlayerWeapons.h"

namespace {

// These are indices, so they must follow the order of the layers in the animator.
constexpr int kCarryLayer = 1;
constexpr int kBazookaLayer = 2;

} // namespace

void PlayerAnimator::Describe(engine::Fields<PlayerAnimator>& fields)
{
    fields.Required("animator", &PlayerAnimator::animator);
    fields.Required("box", &PlayerAnimator::box);
}

void PlayerAnimator::SetIDle()
{
    animator->SetTrigger(AnimatorParameters::IDLE);
}

void PlayerAnimator::Carry(CarryItemType carryItemType)
{
    // Player calls this every frame; the box model and the arm layer depend on the same test, so
    // they change together.
    const bool hasBox = carryItemType == CarryItemType::Box;
    box->SetActive(hasBox);
    animator->SetLayerWeight(kCarryLayer, hasBox ? 1 : 0);
}

void PlayerAnimator::Moving(bool isMoving)
{
    animator->SetBool(AnimatorParameters::IS_MOVE, isMoving);
}

void PlayerAnimator::JumpTrigger()
{
    animator->SetTrigger(AnimatorParameters::JUMP);
}

void PlayerAnimator::Jump(bool isJumping)
{
    animator->SetBool(AnimatorParameters::IS_JUMP, isJumping);
}

void PlayerAnimator::SetRunState(float state, float speed)
{
    // The condition covers both comparisons. State 1 with speed 0 gives 0 and holds the pose;
    // state 1 with speed 2 gives 1, and so does state 0 with speed 0, so standing on the ground
    // still animates.
    animator->speed = state > 0 && speed == 0 ? 0 : 1;
    // An exact comparison: a state of 0.5 would not count as a ladder.
    animator->SetBool(AnimatorParameters::IS_LADDER, state == 1);
    animator->SetFloat(AnimatorParameters::RUN__STATE, state);
}

void PlayerAnimator::Die()
{
    animator->SetTrigger(AnimatorParameters::DEAD);
}

void PlayerAnimator::Attack()
{
    animator->SetTrigger(AnimatorParameters::ATTACK);
}

void PlayerAnimator::SetBazoka(WeaponType weaponType)
{
    // Weight 0 for every other weapon, so switching away from a bazooka also clears the layer.
    animator->SetLayerWeight(kBazookaLayer, IsBazooka(weaponType) ? 1 : 0);
}

void PlayerAnimator::Fly(bool isFly)
{
    animator->SetBool(AnimatorParameters::IS_FLY, isFly);
}

void AnimationEvent::Describe(engine::Fields<AnimationEvent>& fields)
{
    fields.Required("_playerWeapon", &AnimationEvent::_playerWeapon);
    // The names registered here are the ones by which the clip's events find their methods.
    fields.Operation("StartAttack", &AnimationEvent::StartAttack);
    fields.Operation("EndAttack", &AnimationEvent::EndAttack);
}

void AnimationEvent::EndAttack()
{
    _playerWeapon->EndAtk();
}
