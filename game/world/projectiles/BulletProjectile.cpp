/*
 * Flies a pooled projectile in a straight line until its target or something untagged stops it,
 * then shows the explosion and deals damage. SetInfo begins a flight: it fixes the direction, sets
 * isMoving and schedules the return to the pool. While isMoving holds, OnFrame renews the velocity
 * and OnTriggerEntered accepts a hit; Halt clears it, so a flight has a single impact.
 * BazookaProjectile replaces only the impact, with a blast.
 */
#include "game/world/projectiles/BulletProjectile.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/player/Damageable.h"

namespace {

constexpr float kLifeSeconds = 10;
constexpr float kImpactSeconds = 2;
constexpr float kBlastRadius = 5;

} // namespace

void BulletProjectile::Describe(engine::Fields<BulletProjectile>& fields)
{
    fields.Base<Projectile>();
    fields.Required("rig", &BulletProjectile::rig);
    fields.Required("trail", &BulletProjectile::trail);
    fields.Required("speed", &BulletProjectile::speed);
}

void BulletProjectile::SetInfo(engine::Vec3 _origin, engine::Vec3 _destination,
                               engine::Ref<DamageDealer> _damageDealer, std::string_view _tagTarget)
{
    Projectile::SetInfo(_origin, _destination, _damageDealer, _tagTarget);
    // Uses the base class's origin and destination, so its SetInfo has to run first. The two
    // points must differ to give a direction.
    dir = engine::Normalized(destination - origin);
    Object().Face(dir);
    trail->SetActive(true);
    isMoving = true;
    ReturnAfter(kLifeSeconds);
}

void BulletProjectile::OnFrame()
{
    if (isMoving)
        rig->SetVelocity(speed * dir);
}

void BulletProjectile::OnTriggerEntered(engine::Collider& other)
{
    if (!isMoving || !(other.HasTag(tagTarget) || other.HasTag("Untagged")))
        return;
    OnImpact(other);
}

void BulletProjectile::OnImpact(engine::Collider& other)
{
    tweener.Kill();
    Halt();
    ef_explode->SetActive(true);
    CauseDamage(other);
    // Replaces what is left of the 10 s: a bullet that hits 3 s after it was fired goes back at 5
    // s.
    ReturnAfter(kImpactSeconds);
}

void BulletProjectile::Halt()
{
    trail->SetActive(false);
    rig->SetVelocity(engine::Vec3(0));
    isMoving = false;
}

void BulletProjectile::OnDisabled()
{
    // Nothing of this flight may reach into the next.
    tweener.Kill();
    isMoving = false;
}

void BulletProjectile::ReturnAfter(float seconds)
{
    // Only one return may be pending; an older one left running would take the projectile away too
    // early.
    tweener.Kill();
    tweener = After(seconds, [this] { DestroyProjectile(); });
}

void BazookaProjectile::Describe(engine::Fields<BazookaProjectile>& fields)
{
    fields.Base<BulletProjectile>();
}

void BazookaProjectile::OnImpact(engine::Collider& /*other*/)
{
    // Its return to the pool is a delayed call, which this spares: the rocket goes back 10 s after it
    // was fired.
    engine::KillTweens(Object());
    Halt();
    ef_explode->SetActive(true);

    // Chosen by tag alone, so whatever stopped the rocket gets no special treatment: against an
    // untagged wall, targets within 5 units are hurt and the wall is not.
    std::vector<engine::Ref<engine::Collider>> targets;
    for (const auto& collider : engine::FindInSphere(Position(), kBlastRadius))
        if (collider->HasTag(tagTarget))
            targets.push_back(collider);
    CauseDamage(targets);
}
