/*
 * Takes fireballs from the pool at a fixed interval and hands each back after 7 s. Both classes
 * tie their routine to being enabled: OnEnabled starts it and OnDisabled stops it.
 */
#include "game/world/hazards/FireBall.h"

#include "engine/data/Fields.h"
#include "game/flow/managers/GameManager.h"

namespace {

constexpr float kLifeSeconds = 7;

} // namespace

void FireBall::OnEnabled()
{
    destroyCoroutine = StartRoutine(DestroyFireBall(kLifeSeconds));
}

void FireBall::OnDisabled()
{
    // A ball may be disabled before its time is up; its countdown must not run on into its next
    // use. The member is already empty when Stop runs.
    std::exchange(destroyCoroutine, {}).Stop();
}

engine::Routine FireBall::DestroyFireBall(float time)
{
    co_await engine::Seconds(time);
    GameManager::Instance()->Pool->DestroyFireBall(Object());
}

void SpawnFireBall::Describe(engine::Fields<SpawnFireBall>& fields)
{
    fields.Required("timeDelay", &SpawnFireBall::timeDelay);
}

void SpawnFireBall::OnEnabled()
{
    spawning = StartRoutine(SpawnFireBallRoutine());
}

void SpawnFireBall::OnDisabled()
{
    spawning.Stop();
}

engine::Routine SpawnFireBall::SpawnFireBallRoutine()
{
    while (true) {
        GameManager::Instance()->Pool->InstantiateFireBall()->SetPosition(Position());
        co_await engine::Seconds(timeDelay);
    }
}
