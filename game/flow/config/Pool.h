#pragma once

#include "engine/data/DataAsset.h"
#include "engine/data/EnumNames.h"

#include <cstdint>
#include <map>

namespace engine {
class SceneObject;
}

class Bullet;
class FireBall;
class Projectile;
class Vfx;
class WarningBase;

enum class WarningType : std::uint8_t { Line, Circle, Rectange };

constexpr engine::EnumNames<WarningType, 3> NamesOf(WarningType)
{
    using enum WarningType;
    return {{{"Line", Line}, {"Circle", Circle}, {"Rectange", Rectange}}};
}

enum class ProjectileType : std::uint8_t { GunBullet, BazookaBullet };

constexpr engine::EnumNames<ProjectileType, 2> NamesOf(ProjectileType)
{
    using enum ProjectileType;
    return {{{"GunBullet", GunBullet}, {"BazookaBullet", BazookaBullet}}};
}

/// The templates of all that comes and goes often, and the way in and out of their pools. What is taken
/// is active and at the origin, for the caller to place.
class Pool final : public engine::DataAsset {
public:
    static void Describe(engine::Fields<Pool>& fields);

    engine::Ref<Bullet> InstantiateBullet() const;
    void DestroyBullet(engine::SceneObject& go) const;

    engine::Ref<FireBall> InstantiateFireBall() const;
    void DestroyFireBall(engine::SceneObject& go) const;

    /// A type without a template gives none, and giving back to it does nothing.
    engine::Ref<WarningBase> InstantiateWarning(WarningType warningType) const;
    void DestroyWarning(WarningType warningType, engine::SceneObject& go) const;
    engine::Ref<Projectile> InstantiateProjectile(ProjectileType projectileType) const;
    void DestroyProjectile(ProjectileType projectileType, engine::SceneObject& go) const;

    engine::Ref<Bullet> _bullet;
    engine::Ref<Vfx> vfx;
    engine::Ref<FireBall> fireBall;
    std::map<WarningType, engine::Ref<WarningBase>> warningBases;
    std::map<ProjectileType, engine::Ref<Projectile>> projectiles;
};
