#pragma once

#include "game/world/projectiles/Projectile.h"

namespace engine {
class RigidBody;
}

/// Flies straight and hurts the first thing that stops it: its target or anything untagged.
class BulletProjectile : public Projectile {
public:
    static void Describe(engine::Fields<BulletProjectile>& fields);

    void SetInfo(engine::Vec3 _origin, engine::Vec3 _destination, engine::Ref<DamageDealer> _damageDealer,
                 std::string_view _tagTarget) override;

protected:
    /// Runs once a flight, when `other` stops the projectile.
    virtual void OnImpact(engine::Collider& other);

    /// Ends the flight where the projectile is.
    void Halt();

private:
    void OnTriggerEntered(engine::Collider& other) override;
    void OnFrame() override;
    void OnDisabled() override;
    void ReturnAfter(float seconds);

    engine::Ref<engine::RigidBody> rig;
    engine::Ref<engine::SceneObject> trail; ///< All that is seen of it in flight.
    float speed = 0;
    engine::Vec3 dir{0};
    bool isMoving = false;
    engine::Tween tweener; ///< The pending return to the pool.
};

/// A rocket, whose blast hurts every target near the place where it stops.
class BazookaProjectile final : public BulletProjectile {
public:
    static void Describe(engine::Fields<BazookaProjectile>& fields);

private:
    void OnImpact(engine::Collider& other) override;
};
