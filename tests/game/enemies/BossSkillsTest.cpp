/*
 * Tests the boss's skills and their shots one at a time, without a fight around them. SetUp puts
 * the character at a known target, and each test starts a skill through Use or fires a single shot
 * through Fire. The results are read from the warnings and shots in use, the sounds heard and the
 * health lost. Shots come from a pool, so several tests also check when they return to it.
 */
#include "game/world/boss/BossSkills.h"
#include "engine/data/Node.h"
#include "game/flow/managers/GameManager.h"
#include "game/player/Damageable.h"
#include "game/world/boss/WarningBase.h"
#include "game/world/projectiles/Projectile.h"
#include "tests/game/enemies/ArenaTest.h"

#include <algorithm>

using namespace engine;

namespace {

// Lies beyond the trigger at z = 4. Dropping the character straight here never touches the
// trigger, so no fight begins.
constexpr Vec3 kTarget(12, 0, 14);

/// The boss is left waiting, and its skills are started by hand.
class BossWeapons : public ArenaTest {
protected:
    void SetUp() override
    {
        EnterArena();
        Drop(kTarget);
    }

    static void Use(BossSkillType skill) { TheBoss().BossSkills->StartSkill(skill); }
    // The default victim is looked up at each call, so it is the character of the moment.
    static int Wounds(const Damageable& victim = *Character().Damageable) { return victim.HP - victim.HPCur; }

    // The shot carries the character's damage dealer, and `targetTag` lets a test aim it at the
    // boss.
    static Projectile& Fire(ProjectileType type, Vec3 from, Vec3 to, std::string_view targetTag)
    {
        return FireProjectile(type, from, to, Character().DamageDealer, targetTag);
    }
};

TEST_F(BossWeapons, TheGunWarnsForASecondThenWalksTwentyShotsAlongTheLine)
{
    Use(BossSkillType::SixGun);
    // The warning must be there as soon as the skill starts, before any frame has run.
    const WarningLine& line = *Scenes().Find<WarningLine>();
    const Vec3 start = line.p_start->Position();
    // Shot number i is aimed at start + i * step. The first goes to the start itself and the
    // twentieth to 19/20 of the way, just short of the end.
    const Vec3 step = (line.p_end->Position() - start) / 20.0f;
    EXPECT_TRUE(IsNear(line.Position(), kTarget, 0.05f));
    // Moves off after the line is laid. The shots must keep to the line and not follow, which is
    // why no wound is expected.
    Drop({-12, 0, 14});
    RunFor(0.9f);
    EXPECT_EQ(CountInUse<Projectile>(), 0u);

    // Each flies straight from the muzzle, so its heading tells where it was aimed.
    std::vector<Ref<Projectile>> shots;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto& shot : Scenes().FindAll<Projectile>()) {
                // A shot stays in use over many frames and is judged only when first seen. The
                // number already seen is then its place in the burst.
                if (std::ranges::count(shots, shot) > 0)
                    continue;
                const Vec3 aim = start + step * static_cast<float>(shots.size());
                EXPECT_TRUE(IsNear(shot->Object().Forward(), Normalized(aim - shot->Position()), 0.005f));
                shots.push_back(shot);
            }
            return shots.size() == 20;
        },
        2.2f));
    EXPECT_EQ(CountInUse<WarningBase>(), 0u);

    RunFor(3);
    EXPECT_EQ(TimesHeard("SfxSixGunShot"), 20);
    EXPECT_EQ(CountInUse<Projectile>(), 0u);
    EXPECT_EQ(Wounds(), 0);
    EXPECT_EQ(Wounds(*TheBoss().Damageable), 0);
}

TEST_F(BossWeapons, ABurstHaltsInAPauseAndHurtsWhoeverStaysOnTheLine)
{
    Use(BossSkillType::SixGun);
    ASSERT_TRUE(RunUntil([this] { return TimesHeard("SfxSixGunShot") == 3; }));
    SetPaused(true);
    // Long enough for the rest of the burst, had it not been halted. The later total of 20 shows
    // that it goes on from the third shot and does not start over.
    RunFor(2);
    EXPECT_EQ(TimesHeard("SfxSixGunShot"), 3);

    SetPaused(false);
    RunFor(3);
    EXPECT_EQ(TimesHeard("SfxSixGunShot"), 20);
    EXPECT_GT(Wounds(), 0);
}

TEST_F(BossWeapons, TheRocketHurtsInsideItsCircleAndCanBeOutrunAfterAMomentsDelay)
{
    Use(BossSkillType::Bazooka);
    EXPECT_TRUE(IsNear(Scenes().Find<WarningBase>()->Position(), kTarget, 0.05f));
    // Half a second of standing still before running must still leave time to get out.
    RunFor(0.5f);
    ASSERT_TRUE(RunTo(kTarget - Vec3(0, 0, 7)));
    RunFor(2);
    EXPECT_EQ(TimesHeard("SfxBazokaImpact"), 1);
    // The rocket is still in use after its impact, so its resting place can be read.
    EXPECT_TRUE(IsNear(Scenes().Find<Projectile>()->Position(), kTarget, 0.6f));
    EXPECT_EQ(Wounds(), 0);

    Use(BossSkillType::Bazooka);
    // Four units aside is still inside the circle and costs 25, while the 7 units run before were
    // enough to escape.
    Drop(Character().Position() + Vec3(4, 0, 0));
    RunFor(3);
    EXPECT_EQ(Wounds(), 25);
}

TEST_F(BossWeapons, AShotStopsAtItsFirstHitAndReturnsInItsOwnTime)
{
    struct Case {
        ProjectileType type;
        int damage;
        float returnsAfter;
        bool endsTweens; ///< Those of its object, such as a spin.
    };
    for (const auto [type, damage, returnsAfter, endsTweens] :
         {Case{ProjectileType::GunBullet, 5, 2, false}, Case{ProjectileType::BazookaBullet, 25, 10, true}}) {
        // Restores the boss's health, so the second case counts 25 and not 30.
        TheBoss().SetInfo();
        Projectile& shot = Fire(type, {0, 3, 24}, {0, 0, 32}, "Boss");
        // Lasts 20 seconds, longer than either case, so it can only have ended early because the
        // shot ended it.
        const Tween spin = TweenLocalAngles(shot.Object(), {0, 0, 90}, 20);
        // Looks 0.2 seconds before the return and again 0.2 after it: at 1.8 and 2.2 seconds for
        // the bullet, 9.8 and 10.2 for the rocket.
        RunFor(returnsAfter - 0.2f);
        EXPECT_EQ(Wounds(*TheBoss().Damageable), damage);
        EXPECT_LT(shot.Position().z, 27);
        EXPECT_EQ(CountInUse<Projectile>(), 1u);
        EXPECT_EQ(spin.IsActive(), !endsTweens);

        RunFor(0.4f);
        EXPECT_EQ(CountInUse<Projectile>(), 0u);
    }
}

TEST_F(BossWeapons, AReusedBulletThatMissesFliesItsFullTenSeconds)
{
    // Fired straight down, it hits the floor and is back in its pool within the 3 seconds.
    const Projectile& first = Fire(ProjectileType::GunBullet, {0, 1, 15}, {0, 0, 15}, "Boss");
    RunFor(3);
    const Projectile& second = Fire(ProjectileType::GunBullet, {0, 1, 15}, {0, 9, 15}, "Boss");
    ASSERT_EQ(&first, &second);

    // The second is fired straight up and meets nothing. A return time left over from the first
    // flight would take it away long before this.
    RunFor(9.8f);
    EXPECT_EQ(CountInUse<Projectile>(), 1u);
    EXPECT_GT(second.Position().y, 300);
    RunFor(0.4f);
    EXPECT_EQ(CountInUse<Projectile>(), 0u);
}

TEST_F(BossWeapons, ASkillThatWasNotBuiltDoesNothing)
{
    Use(BossSkillType::Lazer);
    Use(BossSkillType::None);
    EXPECT_EQ(CountInUse<WarningBase>(), 0u);
}

TEST_F(BossWeapons, ABossThatLacksASkillIsRefused)
{
    const auto placeBoss = [](const std::string& skills) {
        Place("[{template: BossTrigger}, {template: Boss, Boss: {_points: [.]}, BossSkills: {skillTypes: " +
              skills + "}}]");
    };
    // The first list lacks SixGun and the second Bazooka. Having Lazer does not make up for
    // either.
    EXPECT_THROW(placeBoss("[Bazooka]"), DataError);
    EXPECT_THROW(placeBoss("[SixGun, Lazer]"), DataError);
    EXPECT_NO_THROW(placeBoss("[Lazer, Bazooka, SixGun]"));
}

} // namespace
