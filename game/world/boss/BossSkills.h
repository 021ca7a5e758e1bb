#pragma once

#include "core/tick/TickableBehaviour.h"
#include "game/Packages.h"
#include "game/world/boss/Skills.h"

class Boss;

/// The boss's arsenal: builds its skills, starts them and keeps them running.
class BossSkills final : public TickableBehaviour {
public:
    static void Describe(engine::Fields<BossSkills>& fields);

    /// Starts the gun or the bazooka, with even chances.
    void Attack();

    /// Does nothing for a skill that was not built.
    void StartSkill(BossSkillType SkillType);

    engine::Vec3 GetShootPoint(BossSkillType skillType) const;
    void OnTickableUpdated(float dt) override;

    BossSkillType SkillCur = BossSkillType::None;
    engine::Ref<::Boss> Boss;
    std::vector<BossSkillType> skillTypes;
    std::vector<engine::Ref<engine::SceneObject>> shot_points; ///< The muzzles, by skill type.
    engine::Ref<engine::SceneObject> body;    ///< Turned to the character throughout a fight.
    engine::Ref<engine::SceneObject> six_gun; ///< Aimed at each shot.
    engine::Ref<engine::SceneObject> target;

private:
    void OnFirstFrame() override;

    std::vector<std::unique_ptr<SkillBase>> skills; ///< By skill type.
};

/// Holds a reference to the skills and does nothing.
class RobotBoss final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RobotBoss>& fields);

private:
    engine::Ref<BossSkills> _bossSkills;
};
