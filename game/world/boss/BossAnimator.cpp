/*
 * Passes the boss's actions on to one animator as trigger and bool parameters. Restart sets no
 * parameter: it switches the animator off and on again, in that order, so it ends up enabled.
 */
#include "game/world/boss/BossAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/data/Fields.h"
#include "game/player/AnimatorParameters.h"

void BossAnimator::Describe(engine::Fields<BossAnimator>& fields)
{
    fields.Required("animator", &BossAnimator::animator);
}

void BossAnimator::Idle()
{
    animator->SetTrigger(AnimatorParameters::IDLE);
}

void BossAnimator::Move(bool isMove)
{
    animator->SetBool(AnimatorParameters::IS_MOVE, isMove);
}

void BossAnimator::Die()
{
    animator->SetTrigger(AnimatorParameters::DEAD);
}

void BossAnimator::Restart()
{
    animator->SetEnabled(false);
    animator->SetEnabled(true);
}
