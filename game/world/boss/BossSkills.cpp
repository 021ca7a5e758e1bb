/*
 * Builds one skill object for each usable type in the data, on the first frame, and keeps it in a
 * vector indexed by the type's number. Attack draws a type, records it in SkillCur and starts that
 * skill; the tick then drives every built skill, and a skill that ends sets SkillCur back to None.
 * The muzzles are indexed by type in the same way.
 */
#include "game/world/boss/BossSkills.h"

#include "engine/data/Fields.h"
#include "engine/math/RandomGenerator.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "game/world/boss/Boss.h"

#include <algorithm>

namespace {

constexpr std::array kAttacks{BossSkillType::SixGun, BossSkillType::Bazooka};

constexpr std::size_t IndexOf(BossSkillType type)
{
    return static_cast<std::size_t>(type);
}

} // namespace

void BossSkills::Describe(engine::Fields<BossSkills>& fields)
{
    fields.Required("Boss", &BossSkills::Boss);
    fields.Required("skillTypes", &BossSkills::skillTypes);
    fields.Required("shot_points", &BossSkills::shot_points);
    fields.Required("body", &BossSkills::body);
    fields.Required("six_gun", &BossSkills::six_gun);
    // The first frame sizes the skill vector by the length of this list, so both types must be in
    // it for indexes 0 and 1 to fit.
    fields.Check("skillTypes must list SixGun and Bazooka", [](const BossSkills& skills) {
        return std::ranges::all_of(
            kAttacks, [&](BossSkillType type) { return std::ranges::count(skills.skillTypes, type) > 0; });
    });
    fields.Check("shot_points must hold the gun's muzzle and the bazooka's",
                 [](const BossSkills& skills) { return skills.shot_points.size() >= kAttacks.size(); });
}

void BossSkills::OnFirstFrame()
{
    target = TheCharacter().Object();
    skills.resize(skillTypes.size());
    for (const BossSkillType type : skillTypes) {
        // Any other listed type leaves its slot null, which StartSkill and the tick both skip. A
        // type listed twice simply has its skill built again in the same slot.
        if (type == BossSkillType::SixGun)
            skills.at(IndexOf(type)) = std::make_unique<GunSkill>(*this, type);
        else if (type == BossSkillType::Bazooka)
            skills.at(IndexOf(type)) = std::make_unique<BazookaSkill>(*this, type);
    }
}

void BossSkills::Attack()
{
    SkillCur = engine::Random().Pick(kAttacks);
    StartSkill(SkillCur);
}

void BossSkills::StartSkill(BossSkillType SkillType)
{
    // None is 99, so with a list of two types it falls past the end and nothing starts.
    if (const std::size_t index = IndexOf(SkillType); index < skills.size() && skills[index])
        skills[index]->StartSkill();
}

engine::Vec3 BossSkills::GetShootPoint(BossSkillType skillType) const
{
    return shot_points.at(IndexOf(skillType))->Position();
}

void BossSkills::OnTickableUpdated(float dt)
{
    for (const auto& skill : skills)
        if (skill)
            skill->UpdateSkill(dt);
}

void RobotBoss::Describe(engine::Fields<RobotBoss>& fields)
{
    fields.Optional("_bossSkills", &RobotBoss::_bossSkills);
}
