/*
 * Decides when a pooled object has finished and hands it back to its pool. Up to two routines run
 * for each use, one for the delay and one that polls the sound and particles, and the first to
 * finish despawns the object. They start on the first frame and again each time the pool reuses
 * the object.
 */
#include "core/pool/FPUniversalDespawner.h"

#include "core/pool/FastPoolManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Fields.h"
#include "engine/device/Log.h"
#include "engine/graphics/Particles.h"

namespace Zorvik::Core::Runtime::Pool {
namespace {

constexpr float kCheckInterval = 1;

} // namespace

void FPUniversalDespawner::Describe(engine::Fields<FPUniversalDespawner>& fields)
{
    fields.Optional("targetPoolID", &FPUniversalDespawner::targetPoolID);
    fields.Optional("despawnDelayed", &FPUniversalDespawner::despawnDelayed);
    fields.Optional("delay", &FPUniversalDespawner::delay);
    fields.Optional("despawnOnParticlesDead", &FPUniversalDespawner::despawnOnParticlesDead);
    fields.Optional("resetParticleSystem", &FPUniversalDespawner::resetParticleSystem);
    fields.Optional("despawnOnAudioSourceStop", &FPUniversalDespawner::despawnOnAudioSourceStop);
    // These names equal the message strings that `FastPool` sends, so they must change together.
    fields.Operation("OnFastInstantiate", &FPUniversalDespawner::OnFastInstantiate);
    fields.Operation("OnFastDestroy", &FPUniversalDespawner::OnFastDestroy);
}

void FPUniversalDespawner::OnFirstFrame()
{
    if (despawnOnAudioSourceStop)
        audioSource = Object().FindBelow<engine::AudioSource>();
    if (despawnOnParticlesDead)
        particles = Object().FindBelow<engine::Particles>();
    // Set before `Launch`, which reads it to decide whether to poll.
    needCheck = despawnOnAudioSourceStop || despawnOnParticlesDead;
    Launch();
}

void FPUniversalDespawner::OnFastInstantiate()
{
    Launch();
    if (resetParticleSystem && particles)
        particles->Restart();
}

void FPUniversalDespawner::OnFastDestroy()
{
    // Routines left from this use must not despawn the object during its next one.
    StopRoutines();
    if (resetParticleSystem && particles)
        particles->Clear();
}

void FPUniversalDespawner::Launch()
{
    if (despawnDelayed)
        StartRoutine(DespawnAfterDelay());
    if (needCheck)
        StartRoutine(DespawnWhenEnded());
}

engine::Routine FPUniversalDespawner::DespawnAfterDelay()
{
    co_await engine::Seconds(delay);
    Despawn();
}

engine::Routine FPUniversalDespawner::DespawnWhenEnded()
{
    // Waiting before the first check gives the sound or particles time to start.
    do
        co_await engine::Seconds(kCheckInterval);
    while (!HasEnded());
    Despawn();
}

bool FPUniversalDespawner::HasEnded() const
{
    // One ended source is enough, even if the other still runs; a missing one never counts as
    // ended.
    return (audioSource && !audioSource->IsPlaying()) || (particles && !particles->IsAlive());
}

void FPUniversalDespawner::Despawn()
{
    StopRoutines();
    if (FastPoolManager::Instance())
        FastPoolManager::GetPool(targetPoolID, Object(), false)->FastDestroy(Object());
    else
        engine::LogError(
            "FastPoolManager is not present in the scene or being disabled! AutoDespawn will not "
            "working on SceneObject {}",
            Object().Name());
}

} // namespace Zorvik::Core::Runtime::Pool
