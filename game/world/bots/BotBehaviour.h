#pragma once

#include "game/world/ai/AIBehaviour.h"

class Bot;

/// A guard's mind: choose a patrol point, walk to it, chase, attack.
class BotBehaviour final : public AIBehaviour {
public:
    explicit BotBehaviour(Bot& _bot);

    void ChangeState(AiState newState) override;
    void StartCalculating() override { StartIdle(); }

private:
    FSMState& idleState = AddState(AiState::Idle);
    FSMState& moveState = AddState(AiState::Move);
    FSMState& followState = AddState(AiState::Follow);
    FSMState& attackState = AddState(AiState::Attack);
    Bot& bot;
};
