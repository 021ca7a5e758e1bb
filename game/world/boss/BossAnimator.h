#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Animator;
}

/// Tells the boss's animator what the boss is doing.
class BossAnimator final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<BossAnimator>& fields);

    void Idle();
    void Move(bool isMove);
    void Die();

    /// Starts the animator afresh, at its first state, whatever it was playing.
    void Restart();

private:
    engine::Ref<engine::Animator> animator;
};
