#pragma once

#include "core/tick/TickableBehaviour.h"
#include "game/world/boss/BossBehaviour.h"

namespace engine {
class Collider;
class NavAgent;
} // namespace engine

class BossAnimator;
class BossSkills;
class Damageable;
class DamageDealer;
class Sensor;

/// The course's one large enemy. It waits in its yard until its sensor fires.
class Boss final : public TickableBehaviour {
public:
    static void Describe(engine::Fields<Boss>& fields);

    /// Back to its place, whole and waiting. A boss that died keeps its pose until the next fight.
    void SetInfo();

    void OnFindPlayer();
    void OnDie();
    void OnTickableUpdated(float dt) override;
    engine::Vec3 RandomPoint() const;

    ::AiState AiState = ::AiState::Idle; ///< As of the last tick.
    engine::Ref<::Sensor> Sensor;
    engine::Ref<::BossSkills> BossSkills;
    engine::Ref<::BossAnimator> BossAnimator;
    std::unique_ptr<BossBehaviour> behaviour; ///< None from its death to its next fight.
    engine::Ref<engine::NavAgent> NavAgent;
    engine::Ref<::DamageDealer> DamageDealer;
    engine::Ref<::Damageable> Damageable;
    engine::Ref<engine::SceneObject> efDie;
    std::vector<engine::Ref<engine::SceneObject>> _points; ///< Where it runs to.
    float speedMove = 0;
    bool isFind = false; ///< The fight is on.
    engine::Vec3 posBoss{0};
    /// Solid around the heap that the boss falls into, from its death until it is put back. Unlike the
    /// standing boss's own collider, it stops the camera's ray.
    engine::Ref<engine::Collider> wreck;

private:
    void OnFirstFrame() override;
};
