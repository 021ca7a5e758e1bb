/*
 * Owns the guard's state machine and connects it to the tick. StartAI sets it going, each tick
 * updates it, and ResetAI stops it and asks for idle, after which StartAI is the call that starts
 * it again.
 */
#include "game/world/bots/Bot.h"

#include "engine/data/Fields.h"
#include "engine/nav/NavAgent.h"
#include "game/world/bots/BotAnimation.h"

void Bot::Describe(engine::Fields<Bot>& fields)
{
    fields.Required("SoundDetectPlayer", &Bot::SoundDetectPlayer);
    fields.Required("distanceAtk", &Bot::distanceAtk);
    fields.Required("speedMove", &Bot::speedMove);
    fields.Required("speedTarget", &Bot::speedTarget);
    fields.Required("navAgent", &Bot::navAgent);
    fields.Required("botanim", &Bot::botanim);
    fields.Required("posMove", &Bot::posMove);
}

void Bot::StartAI()
{
    // Built on the first start only; a restart reuses the same machine and its actions.
    if (!Behaviour)
        Behaviour = std::make_unique<BotBehaviour>(*this);
    Behaviour->StartCalculating();
}

void Bot::OnTickableUpdated(float dt)
{
    if (!Behaviour)
        return;

    Behaviour->Update(dt);
    // Copied after the update, so AiState includes any change made during this tick.
    AiState = Behaviour->GetCurrentState();
}

void Bot::ResetAI()
{
    if (Behaviour) {
        Behaviour->Stop();
        Behaviour->ChangeState(::AiState::Idle);
    }
    botanim->Move();
}
