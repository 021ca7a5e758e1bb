#pragma once

#include "engine/scene/Behaviour.h"

/// A pooled ball of fire. Its body moves it and its tag kills; this only limits its life.
class FireBall final : public engine::Behaviour {
private:
    void OnEnabled() override;
    void OnDisabled() override;
    engine::Routine DestroyFireBall(float time);

    engine::RoutineHandle destroyCoroutine;
};

/// Lets a fireball go at once and then at a steady beat, for as long as it is enabled.
class SpawnFireBall final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SpawnFireBall>& fields);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    engine::Routine SpawnFireBallRoutine();

    float timeDelay = 0; ///< Seconds of game time.
    engine::RoutineHandle spawning;
};
