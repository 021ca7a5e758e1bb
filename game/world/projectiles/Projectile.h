#pragma once

#include "engine/scene/Behaviour.h"
#include "game/flow/audio/SoundName.h"
#include "game/flow/config/Pool.h"

class DamageDealer;

/// A pooled shot of the boss or of the character's heavy weapons.
class Projectile : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Projectile>& fields);

    /// Sets it off. It hurts only what carries `_tagTarget`.
    virtual void SetInfo(engine::Vec3 _origin, engine::Vec3 _destination,
                         engine::Ref<DamageDealer> _damageDealer, std::string_view _tagTarget);

    /// Gives it back to its pool.
    void DestroyProjectile();

    ProjectileType projectileType{};

protected:
    /// Either form plays the impact sound once, whether or not anything was hurt.
    void CauseDamage(std::span<const engine::Ref<engine::Collider>> colliders);
    void CauseDamage(engine::Collider& collider);

    SoundName soundShot{};
    SoundName soundImpact{};
    int damage = 0;
    engine::Ref<engine::SceneObject> ef_explode;
    engine::Vec3 origin{0};
    engine::Vec3 destination{0};
    std::string tagTarget;
    engine::Ref<DamageDealer> damageDealer;
};

/// Takes a projectile from its pool and sends it from `muzzle` to `aim`.
Projectile& FireProjectile(ProjectileType type, engine::Vec3 muzzle, engine::Vec3 aim,
                           engine::Ref<DamageDealer> shooter, std::string_view tagTarget);
