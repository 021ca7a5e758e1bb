/*
 * Finds the world point that a camera looks at with one physics ray and launches projectiles
 * towards such a point. Callers ask for the aim first and fire only when there is one.
 */
#include "game/player/weapons/Aiming.h"

#include "engine/physics/Physics.h"
#include "game/player/Damageable.h"
#include "game/player/Player.h"
#include "game/world/projectiles/Projectile.h"

namespace {

constexpr float kAimRange = 200;

} // namespace

std::optional<engine::Vec3> AimPoint(const engine::SceneObject& camera, engine::LayerMask mask)
{
    // The ray leaves the camera, not the muzzle, so the line of sight and the line of flight
    // differ and meet at the hit point.
    const auto hit = engine::CastRay(camera.Position(), camera.Forward(), kAimRange, mask);
    return hit ? std::optional(hit->point) : std::nullopt;
}

void FireAtBoss(ProjectileType type, const Player& shooter, const engine::SceneObject& muzzle,
                engine::Vec3 aim)
{
    FireProjectile(type, muzzle.Position(), aim, shooter.DamageDealer, "Boss");
}
