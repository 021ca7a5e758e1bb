#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"

#include <optional>
#include <span>

// Questions about the colliders as they stand now. Each sees every running collider on its mask,
// triggers too, and none allocates.

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

/// The nearest hit. `direction` may have any length; a collider that holds `origin` is ignored.
std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float length, LayerMask mask = kAllLayers);

/// Like `CastRay`, but sees only scenery: solid colliders that have no rigid body.
std::optional<RayHit> CastRayAtScenery(Vec3 origin, Vec3 direction, float length, LayerMask mask);

bool AnyInSphere(Vec3 center, float radius, LayerMask mask = kAllLayers);

/// The box lies along the world's axes.
bool AnyInBox(Vec3 center, Vec3 halfExtents, LayerMask mask = kAllLayers);

/// Fills `found` with as many of the colliders in the sphere as fit, oldest first, and returns that part.
std::span<Ref<Collider>> FindInSphere(Vec3 center, float radius, LayerMask mask,
                                      std::span<Ref<Collider>> found);

/// Every collider in the sphere, oldest first. The list lasts until this is next called.
std::span<const Ref<Collider>> FindInSphere(Vec3 center, float radius, LayerMask mask = kAllLayers);

Vec3 Gravity();

} // namespace engine
