/*
 * Hands out and takes back pooled copies of templates. Each call finds its pool by the template,
 * and no list is kept here of what is out, so a caller must give a copy back through the method,
 * and with the type, that it was taken with. Bullets and fire balls have one template each, which
 * the data must supply; warnings and projectiles look theirs up by type in a map that may lack it.
 */
#include "game/flow/config/Pool.h"

#include "core/pool/FastPoolManager.h"
#include "engine/data/Fields.h"
#include "game/Packages.h"
#include "game/flow/Placeholders.h"
#include "game/player/weapons/Bullet.h"
#include "game/world/boss/WarningBase.h"
#include "game/world/hazards/FireBall.h"
#include "game/world/projectiles/Projectile.h"

namespace {

template <class T>
engine::Ref<T> Take(const engine::Ref<T>& source)
{
    // The keyword before FastInstantiate is needed because the pool's type depends on T, and the
    // compiler would otherwise read the angle bracket as a comparison.
    return FastPoolManager::GetPool(source, true)->template FastInstantiate<T>();
}

template <class T>
void GiveBack(const engine::Ref<T>& source, engine::SceneObject& copy)
{
    FastPoolManager::GetPool(source, true)->FastDestroy(copy);
}

} // namespace

void Pool::Describe(engine::Fields<Pool>& fields)
{
    fields.Required("_bullet", &Pool::_bullet);
    fields.Optional("vfx", &Pool::vfx);
    fields.Required("fireBall", &Pool::fireBall);
    fields.Optional("warningBases", &Pool::warningBases);
    fields.Optional("projectiles", &Pool::projectiles);
}

engine::Ref<Bullet> Pool::InstantiateBullet() const
{
    return Take(_bullet);
}

void Pool::DestroyBullet(engine::SceneObject& go) const
{
    GiveBack(_bullet, go);
}

engine::Ref<FireBall> Pool::InstantiateFireBall() const
{
    return Take(fireBall);
}

void Pool::DestroyFireBall(engine::SceneObject& go) const
{
    GiveBack(fireBall, go);
}

engine::Ref<WarningBase> Pool::InstantiateWarning(WarningType warningType) const
{
    // The test comes first because at throws for a missing key. Callers must be ready for the
    // empty reference.
    return warningBases.contains(warningType) ? Take(warningBases.at(warningType))
                                              : engine::Ref<WarningBase>();
}

void Pool::DestroyWarning(WarningType warningType, engine::SceneObject& go) const
{
    if (warningBases.contains(warningType))
        GiveBack(warningBases.at(warningType), go);
}

engine::Ref<Projectile> Pool::InstantiateProjectile(ProjectileType projectileType) const
{
    return projectiles.contains(projectileType) ? Take(projectiles.at(projectileType))
                                                : engine::Ref<Projectile>();
}

void Pool::DestroyProjectile(ProjectileType projectileType, engine::SceneObject& go) const
{
    if (projectiles.contains(projectileType))
        GiveBack(projectiles.at(projectileType), go);
}
