/*
 * Checks that the pool hands a returned object out again, to its own type only, and ignores a type
 * that has no template.
 */
#include "game/world/boss/WarningBase.h"
#include "game/world/projectiles/Projectile.h"
#include "tests/game/flow/FlowTest.h"

namespace {

using PooledObjects = FlowTest;

TEST_F(PooledObjects, WhatIsGivenBackIsTakenAgain)
{
    PlayCourse();
    const Pool& pool = *GameManager::Instance()->Pool;
    const auto first = pool.InstantiateProjectile(ProjectileType::GunBullet);
    EXPECT_NE(pool.InstantiateProjectile(ProjectileType::GunBullet).Get(), first.Get());

    pool.DestroyProjectile(ProjectileType::GunBullet, first->Object());
    EXPECT_FALSE(first->Object().IsActive());
    // A request for another type must not receive the bullet just returned, though it lies free.
    EXPECT_NE(pool.InstantiateProjectile(ProjectileType::BazookaBullet).Get(), first.Get());
    EXPECT_EQ(pool.InstantiateProjectile(ProjectileType::GunBullet).Get(), first.Get());
}

TEST_F(PooledObjects, ATypeWithoutATemplateIsIgnored)
{
    PlayCourse();
    const Pool& pool = *GameManager::Instance()->Pool;
    EXPECT_FALSE(pool.InstantiateWarning(WarningType::Rectange));

    engine::SceneObject& line = pool.InstantiateWarning(WarningType::Line)->Object();
    // Returned under a type the pool does not know, the line is left untouched and stays active.
    pool.DestroyWarning(WarningType::Rectange, line);
    EXPECT_TRUE(line.IsActive());
}

} // namespace
