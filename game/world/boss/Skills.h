#pragma once

#include "engine/math/Math.h"
#include "game/flow/config/Pool.h"

class BossSkills;

enum class BossSkillType : std::uint8_t { SixGun, Bazooka, Lazer, None = 99 };

constexpr engine::EnumNames<BossSkillType, 4> NamesOf(BossSkillType)
{
    using enum BossSkillType;
    return {{{"SixGun", SixGun}, {"Bazooka", Bazooka}, {"Lazer", Lazer}, {"None", None}}};
}

/// One of the boss's attacks: a warning where the character stands, and then a shot at that place.
/// A use runs to its end, whatever becomes of the boss.
class SkillBase {
public:
    SkillBase(BossSkills& _bossSkill, BossSkillType _skillType) : skillType(_skillType), bossSkill(_bossSkill)
    {
    }
    virtual ~SkillBase() = default;

    virtual void StartSkill();

    /// Takes the warning away.
    virtual void StartShoot();

    virtual void UpdateSkill(float /*dt*/) {}
    virtual void ExitSkill();

protected:
    /// Sends a projectile from this skill's muzzle towards `aim`.
    void Fire(ProjectileType type, engine::Vec3 aim) const;

    BossSkillType skillType;
    WarningType warningType = WarningType::Line;
    BossSkills& bossSkill;
    engine::Ref<WarningBase> warningBase;
    bool isActive = false;  ///< The gun is firing.
    float time_warning = 0; ///< Real time, from the warning to the shot.
};

/// A burst of bullets that walks along the warned line.
class GunSkill final : public SkillBase {
public:
    using SkillBase::SkillBase;

    void StartSkill() override;
    void StartShoot() override;
    void UpdateSkill(float dt) override;

private:
    float time_shoot = 0.08f; ///< Game time between two shots.
    float shoot_count = 20;
    engine::Vec3 p_start{0};
    engine::Vec3 p_end{0};
    engine::Vec3 dir{0}; ///< From one shot's aim to the next's.
    float timer = 0;
    float count = 0;
};

/// One rocket into the warned circle.
class BazookaSkill final : public SkillBase {
public:
    using SkillBase::SkillBase;

    void StartSkill() override;
    void StartShoot() override;
};
