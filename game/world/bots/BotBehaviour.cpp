/*
 * Gives each of the four states its action and lists the moves allowed between them. A chase can
 * begin from moving or attacking but not straight from idle, and it ends in an attack or in idle.
 */
#include "game/world/bots/BotBehaviour.h"

#include "game/world/bots/BotActions.h"

BotBehaviour::BotBehaviour(Bot& _bot) : AIBehaviour("bot"), bot(_bot)
{
    AddAction<IdleAction>(idleState, bot, *this);
    AddAction<MoveAction>(moveState, bot, *this);
    AddAction<AttackAction>(attackState, bot, *this);
    AddAction<FollowPlayerAction>(followState, bot, *this);

    using enum FSMTranstion;
    AddTransition(idleState, ToMove, moveState);
    AddTransition(idleState, ToAttack, attackState);
    AddTransition(moveState, ToIdle, idleState);
    AddTransition(moveState, ToAttack, attackState);
    AddTransition(moveState, ToFollow, followState);
    AddTransition(attackState, ToIdle, idleState);
    AddTransition(attackState, ToMove, moveState);
    AddTransition(attackState, ToFollow, followState);
    AddTransition(followState, ToAttack, attackState);
    AddTransition(followState, ToIdle, idleState);
}

void BotBehaviour::ChangeState(AiState newState)
{
    // There is no die state to choose: Bot_Cheif::Fall stops the whole machine instead.
    ChangeAmong({&idleState, &moveState, &attackState, &followState}, newState);
}
