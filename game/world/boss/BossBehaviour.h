#pragma once

#include "game/world/ai/AIBehaviour.h"

class Boss;

/// The boss's mind. A fight is a string of `Attack` phases, with an instant of `Idle` between them.
class BossBehaviour final : public AIBehaviour {
public:
    explicit BossBehaviour(Boss& _boss);

    void ChangeState(AiState newState) override;
    void StartCalculating() override { StartIdle(); }

private:
    Boss& boss;
    FSMState& idleState = AddState(AiState::Idle);
    FSMState& moveState = AddState(AiState::Move);
    FSMState& attackState = AddState(AiState::Attack);
    FSMState& followState = AddState(AiState::Follow);
    FSMState& dieState = AddState(AiState::Die);
};
