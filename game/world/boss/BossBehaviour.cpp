/*
 * Wires five states, each with one action, into a transition graph with idle as its hub. Idle
 * leads to every other state, while moving, attacking and following lead only back to idle or on
 * to death, so the boss passes through idle between any two of them.
 */
#include "game/world/boss/BossBehaviour.h"

#include "game/world/boss/BossActions.h"

BossBehaviour::BossBehaviour(Boss& _boss) : AIBehaviour("boss"), boss(_boss)
{
    AddAction<BossIdleAction>(idleState, boss);
    AddAction<BossAttackAction>(attackState, boss);
    AddAction<BossMoveAction>(moveState, boss);
    AddAction<BossFollowAction>(followState, boss);
    AddAction<BossDieAction>(dieState, boss);

    using enum FSMTranstion;
    AddTransition(idleState, ToMove, moveState);
    AddTransition(idleState, ToAttack, attackState);
    AddTransition(idleState, ToFollow, followState);
    AddTransition(idleState, ToDie, dieState);
    for (FSMState* state : {&moveState, &attackState, &followState}) {
        AddTransition(*state, ToIdle, idleState);
        AddTransition(*state, ToDie, dieState);
    }
    // Without this edge nothing would lead out of the die state.
    AddTransition(dieState, ToIdle, idleState);
}

void BossBehaviour::ChangeState(AiState newState)
{
    ChangeAmong({&idleState, &moveState, &attackState, &followState, &dieState}, newState);
}
