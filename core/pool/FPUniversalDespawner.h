/*
 * Declares a behaviour that sends its own object back to a pool. Its settings choose the triggers:
 * a delay, silence, dead particles or several together. The pool hooks restart and stop the
 * waiting, so one object can go through many uses.
 */
#pragma once

#include "core/pool/IFastPoolItem.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class AudioSource;
class Particles;
} // namespace engine

namespace Zorvik::Core::Runtime::Pool {

/// Returns its object to a pool after a delay, or once its sound or its particles have ended.
class FPUniversalDespawner final : public engine::Behaviour, public IFastPoolItem {
public:
    static void Describe(engine::Fields<FPUniversalDespawner>& fields);

    int TargetPoolID() const { return targetPoolID; }
    void SetTargetPoolID(int id) { targetPoolID = id; }
    bool DespawnDelayed() const { return despawnDelayed; }
    float Delay() const { return delay; }
    bool DespawnOnParticlesDead() const { return despawnOnParticlesDead; }
    bool ResetParticleSystem() const { return resetParticleSystem; }
    bool DespawnOnAudioSourceStop() const { return despawnOnAudioSourceStop; }

    void OnFastInstantiate() override;
    void OnFastDestroy() override;

private:
    void OnFirstFrame() override;
    void Launch();
    engine::Routine DespawnAfterDelay();
    engine::Routine DespawnWhenEnded();
    bool HasEnded() const;
    void Despawn();

    // The key under which `Despawn` asks the manager for the pool.
    int targetPoolID = 0;
    bool despawnDelayed = false;
    float delay = 0; ///< Seconds of game time.
    bool despawnOnParticlesDead = false;
    bool resetParticleSystem = false;
    bool despawnOnAudioSourceStop = false;
    // True when either end trigger is set; false until `OnFirstFrame` works it out.
    bool needCheck = false;
    // Null unless its trigger is set and the search in `OnFirstFrame` found one.
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Particles> particles;
};

} // namespace Zorvik::Core::Runtime::Pool
