#pragma once

#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <optional>

class Player;
enum class ProjectileType : std::uint8_t;

/// The point under the crosshair, if `camera` looks at something on `mask` that is within range.
std::optional<engine::Vec3> AimPoint(const engine::SceneObject& camera, engine::LayerMask mask);

/// Sends a pooled projectile from `muzzle` to `aim`. It hurts only the boss.
void FireAtBoss(ProjectileType type, const Player& shooter, const engine::SceneObject& muzzle,
                engine::Vec3 aim);
