#pragma once

#include "game/world/ai/AIBehaviour.h"

class Bot;

/// A guard's mind: choose a patrol point, walk to it, chase, attack.
class BotBehaviour final : public AIBehaviour {
public:
    explicit BotBehaviour(Bot& _bot);

    void ChangeState(AiState newState) override;
    void StartCalculating() override;

    /// The state last asked for, even one that a guard does not have.
    AiState CurrentState() const { return requestedState; }

private:
    FSMState& idleState = AddState(AiState::Idle);
    FSMState& moveState = AddState(AiState::Move);
    FSMState& attackState = AddState(AiState::Attack);
    FSMState& followState = AddState(AiState::Follow);
    Bot& bot;
    AiState requestedState = AiState::Idle;
};
