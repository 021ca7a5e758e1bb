/*
 * Drives the guard's animator with one trigger per action and a separate float for the gait, so
 * the gait can change without a new trigger.
 */
#include "game/world/bots/BotAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/data/Fields.h"
#include "game/flow/Constants.h"
#include "game/world/bots/Bot.h"

void BotAnimation::Describe(engine::Fields<BotAnimation>& fields)
{
    fields.Required("animator", &BotAnimation::animator);
    fields.Optional("bot", &BotAnimation::bot);
}

void BotAnimation::BotAttack()
{
    animator->SetTrigger(Constants::Attack);
}

void BotAnimation::Move()
{
    animator->SetTrigger(Constants::Move);
}

void BotAnimation::State(float state)
{
    animator->SetFloat(Constants::State, state);
}

void BotAnimation::Die()
{
    animator->SetTrigger(Constants::Die);
}

void BotAnimation::Idle()
{
    animator->SetTrigger(Constants::Idle);
    // Otherwise an idle after a chase would keep the chase value of 1.
    State(0);
}
