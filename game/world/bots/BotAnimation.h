#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Animator;
}

class Bot;

/// Tells a guard's animator what the guard is doing.
class BotAnimation final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<BotAnimation>& fields);

    void BotAttack();
    void Move();

    /// The gait: 0 on patrol, 1 in a chase.
    void State(float state);

    void Die();
    void Idle();

private:
    engine::Ref<engine::Animator> animator;
    engine::Ref<Bot> bot;
};
