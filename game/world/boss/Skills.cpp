/*
 * Runs an attack in timed steps: a pooled warning is laid at the target, and after time_warning a
 * delayed call to StartShoot fires at the place that was marked, wherever the target is by then.
 * The derived skills set the warning's type and time before calling the base StartSkill, which
 * uses both. They also read the warning before calling the base StartShoot, which hands it back to
 * the pool. ExitSkill ends a use by clearing SkillCur.
 */
#include "game/world/boss/Skills.h"

#include "game/flow/Constants.h"
#include "game/flow/managers/GameManager.h"
#include "game/player/Damageable.h"
#include "game/world/boss/Boss.h"
#include "game/world/boss/BossSkills.h"
#include "game/world/boss/WarningBase.h"
#include "game/world/projectiles/Projectile.h"

namespace {

constexpr float kWarningSeconds = 1;
constexpr float kBazookaRestSeconds = 1;

} // namespace

void SkillBase::StartSkill()
{
    warningBase = GameManager::Instance()->Pool->InstantiateWarning(warningType);
    warningBase->SetPosition(bossSkill.target->Position());
    warningBase->SetInfo();
    bossSkill.After(time_warning, [this] { StartShoot(); });
}

void SkillBase::StartShoot()
{
    GameManager::Instance()->Pool->DestroyWarning(warningType, warningBase->Object());
}

void SkillBase::ExitSkill()
{
    isActive = false;
    bossSkill.SkillCur = BossSkillType::None;
}

void SkillBase::Fire(ProjectileType type, engine::Vec3 aim) const
{
    FireProjectile(type, bossSkill.GetShootPoint(skillType), aim, bossSkill.Boss->DamageDealer,
                   Constants::Tag_Player);
}

void GunSkill::StartSkill()
{
    timer = 0;
    time_warning = kWarningSeconds;
    warningType = WarningType::Line;
    SkillBase::StartSkill();
}

void GunSkill::StartShoot()
{
    const auto& line = dynamic_cast<const WarningLine&>(*warningBase);
    timer = 0;
    count = 0;
    p_start = line.p_start->Position();
    p_end = line.p_end->Position();
    dir = (p_end - p_start) / shoot_count;
    isActive = true;
    SkillBase::StartShoot();
}

void GunSkill::UpdateSkill(float dt)
{
    if (!isActive)
        return;

    timer += dt;
    if (timer < time_shoot)
        return;

    // Time beyond the interval is dropped, so there is at most one shot a tick: ticks of 0.05
    // seconds fire every 0.1 seconds, not every 0.08.
    timer = 0;
    const engine::Vec3 aim = p_start + dir * count;
    Fire(ProjectileType::GunBullet, aim);
    bossSkill.six_gun->Face(aim - bossSkill.Position());
    if (++count >= shoot_count)
        ExitSkill();
}

void BazookaSkill::StartSkill()
{
    time_warning = kWarningSeconds;
    warningType = WarningType::Circle;
    SkillBase::StartSkill();
}

void BazookaSkill::StartShoot()
{
    Fire(ProjectileType::BazookaBullet, warningBase->Position());
    SkillBase::StartShoot();
    bossSkill.After(kBazookaRestSeconds, [this] { ExitSkill(); });
}
