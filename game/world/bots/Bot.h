#pragma once

#include "core/tick/TickableBehaviour.h"
#include "game/flow/audio/SoundName.h"
#include "game/world/bots/BotBehaviour.h"

namespace engine {
class NavAgent;
}

class BotAnimation;

/// A guard. It patrols, and chases the character whenever it can walk all the way there.
class Bot : public TickableBehaviour {
public:
    static void Describe(engine::Fields<Bot>& fields);

    void OnTickableUpdated(float dt) override;

    /// Stops thinking and takes up the patrolling gait.
    void ResetAI();

    ::AiState AiState = ::AiState::Idle; ///< As of the last tick.
    SoundName SoundDetectPlayer{};
    float distanceAtk = 0;
    float speedMove = 0;   ///< On patrol.
    float speedTarget = 0; ///< In a chase.
    engine::Ref<engine::NavAgent> navAgent;
    engine::Ref<BotAnimation> botanim;
    engine::Ref<engine::SceneObject> target;               ///< A patrol point, or the character.
    std::vector<engine::Ref<engine::SceneObject>> posMove; ///< The patrol points.
    std::unique_ptr<BotBehaviour> Behaviour;

protected:
    void OnFirstFrame() override { StartAI(); }

    /// Starts the patrol afresh, whatever the bot was doing.
    void StartAI();
};
