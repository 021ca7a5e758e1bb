/*
 * Carries the boss through waiting, fighting, dying and being put back. The sensor's signal starts
 * its mind, the tick drives that mind, and the death signal destroys it. `SetInfo` returns the
 * boss to its starting place, both at the start and for a new fight.
 */
#include "game/world/boss/Boss.h"

#include "engine/data/Fields.h"
#include "engine/math/RandomGenerator.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/player/Damageable.h"
#include "game/world/boss/BossAnimator.h"
#include "game/world/boss/BossSkills.h"
#include "game/world/sensors/Sensor.h"

void Boss::Describe(engine::Fields<Boss>& fields)
{
    fields.Required("Sensor", &Boss::Sensor);
    fields.Required("BossSkills", &Boss::BossSkills);
    fields.Required("BossAnimator", &Boss::BossAnimator);
    fields.Required("NavAgent", &Boss::NavAgent);
    fields.Required("DamageDealer", &Boss::DamageDealer);
    fields.Required("Damageable", &Boss::Damageable);
    fields.Required("efDie", &Boss::efDie);
    fields.Required("_points", &Boss::_points);
    fields.Required("speedMove", &Boss::speedMove);
    fields.Required("wreck", &Boss::wreck);
}

void Boss::OnFirstFrame()
{
    // Must precede `SetInfo`, which moves the boss to `posBoss`; otherwise it would jump to the
    // origin.
    posBoss = Position();
    behaviour = std::make_unique<BossBehaviour>(*this);
    Damageable->acDie.Add(*this, [this] { OnDie(); });
    Sensor->action.Add(*this, [this] { OnFindPlayer(); });
    SetInfo();
}

void Boss::SetInfo()
{
    if (behaviour)
        behaviour->Stop();

    // A stopped mind leaves its last orders in force, and they would walk the boss off its place.
    NavAgent->speed = 0;
    BossAnimator->Move(false);

    // Put back after its death, it stands whole, and its next death blows it up afresh.
    if (Damageable->IsDie()) {
        BossAnimator->Restart();
        efDie->SetActive(false);
    }

    SetPosition(posBoss);
    // Left true, this would send the idle state straight into an attack.
    isFind = false;
    Damageable->SetInfo();
    wreck->SetEnabled(false);
}

void Boss::OnFindPlayer()
{
    if (Damageable->IsDie())
        return;

    isFind = true;
    // Death destroyed the last mind, so the next fight needs a new one.
    if (!behaviour)
        behaviour = std::make_unique<BossBehaviour>(*this);
    behaviour->StartCalculating();
}

void Boss::OnDie()
{
    // With the mind gone, later ticks return early and cannot set the speed again after it is
    // zeroed here.
    behaviour.reset();
    NavAgent->speed = 0;
    BossAnimator->Die();
    efDie->SetActive(true);
    wreck->SetEnabled(true);
}

void Boss::OnTickableUpdated(float dt)
{
    if (!behaviour)
        return;

    behaviour->Update(dt);
    // This is the state last requested, which can differ from the one the machine is in.
    AiState = behaviour->CurrentState();
}

engine::Vec3 Boss::RandomPoint() const
{
    return engine::Random().Pick(_points)->Position();
}
