/*
 * Carries a pooled shot from firing to its return. FireProjectile takes an object from the pool,
 * places it at the muzzle and then calls SetInfo, which stores the dealer, the target tag and both
 * ends of the path. CauseDamage deals its damage through that stored dealer, so SetInfo has to
 * come first. DestroyProjectile hands the object back to the pool under its projectileType.
 */
#include "game/world/projectiles/Projectile.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider.h"
#include "game/flow/audio/AudioManager.h"
#include "game/flow/managers/GameManager.h"
#include "game/player/Damageable.h"

void Projectile::Describe(engine::Fields<Projectile>& fields)
{
    fields.Required("projectileType", &Projectile::projectileType);
    fields.Required("soundShot", &Projectile::soundShot);
    fields.Required("soundImpact", &Projectile::soundImpact);
    fields.Required("damage", &Projectile::damage);
    fields.Required("ef_explode", &Projectile::ef_explode);
}

void Projectile::SetInfo(engine::Vec3 _origin, engine::Vec3 _destination,
                         engine::Ref<DamageDealer> _damageDealer, std::string_view _tagTarget)
{
    damageDealer = _damageDealer;
    tagTarget = _tagTarget;
    origin = _origin;
    destination = _destination;
    // The object may have been used before, so an explosion left showing by an earlier shot is
    // hidden here.
    ef_explode->SetActive(false);
    AudioManager::Instance()->PlaySfx(soundShot);
}

void Projectile::CauseDamage(std::span<const engine::Ref<engine::Collider>> colliders)
{
    // Objects without a Damageable are passed over. The tag is not compared here, so picking the
    // right colliders is up to the caller; an object with two colliders in the span is dealt
    // damage twice.
    for (const auto& collider : colliders)
        if (const auto damageable = collider->Object().Find<Damageable>())
            damageDealer->CauseDamage(*damageable, damage);
    AudioManager::Instance()->PlaySfx(soundImpact);
}

void Projectile::CauseDamage(engine::Collider& collider)
{
    CauseDamage(std::array{engine::Ref<engine::Collider>(collider)});
}

void Projectile::DestroyProjectile()
{
    GameManager::Instance()->Pool->DestroyProjectile(projectileType, Object());
}

Projectile& FireProjectile(ProjectileType type, engine::Vec3 muzzle, engine::Vec3 aim,
                           engine::Ref<DamageDealer> shooter, std::string_view tagTarget)
{
    Projectile& projectile = *GameManager::Instance()->Pool->InstantiateProjectile(type);
    projectile.SetPosition(muzzle);
    projectile.SetInfo(muzzle, aim, shooter, tagTarget);
    return projectile;
}
