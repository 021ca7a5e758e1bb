/*
 * Answers ray, sphere and box queries in two stages: `CollisionSpace` picks the candidates on the
 * mask, then `Pierce` or `Touch` tests their exact shapes. Both ray casts go through `NearestHit`,
 * which takes a predicate for the colliders that count, and both yes-or-no queries go through
 * `AnyIn`.
 */
#include "engine/physics/Physics.h"

#include "engine/Engine.h"
#include "engine/physics/CollisionSpace.h"
#include "engine/physics/PhysicsSettings.h"

#include <algorithm>

namespace engine {
namespace {

/// Where `FindInSphere` keeps its answer.
struct SphereFinds {
    std::vector<Ref<Collider>> colliders;
};

std::optional<RayHit> NearestHit(Vec3 origin, Vec3 direction, float length, LayerMask mask,
                                 bool (*counts)(const ColliderProxy&))
{
    // With a ray of exactly `length`, a share converts straight to a distance: 0.25 of 10 is 2.5.
    // A length of zero or less leaves no ray, and so no hit.
    const Vec3 ray = Normalized(direction) * std::max(length, 0.0f);
    if (ray == Vec3(0))
        return std::nullopt;
    std::optional<RayHit> nearest;
    for (const ColliderProxy* proxy : The<CollisionSpace>().Along(origin, origin + ray, mask)) {
        const auto share = counts(*proxy) ? Pierce(origin, ray, proxy->shape) : std::nullopt;
        if (share && (!nearest || *share * length < nearest->distance))
            nearest = RayHit{proxy->collider, origin + ray * *share, *share * length};
    }
    return nearest;
}

bool AnyIn(const ConvexShape& shape, LayerMask mask)
{
    return std::ranges::any_of(The<CollisionSpace>().Near(shape.WorldExtent(), mask),
                               [&](const ColliderProxy* proxy) { return Touch(shape, proxy->shape); });
}

} // namespace

std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float length, LayerMask mask)
{
    return NearestHit(origin, direction, length, mask, [](const ColliderProxy&) { return true; });
}

std::optional<RayHit> CastRayAtScenery(Vec3 origin, Vec3 direction, float length, LayerMask mask)
{
    return NearestHit(origin, direction, length, mask,
                      [](const ColliderProxy& proxy) { return proxy.IsScenery(); });
}

bool AnyInSphere(Vec3 center, float radius, LayerMask mask)
{
    return AnyIn({ConvexShape::Kind::Sphere, Vec3(radius), center}, mask);
}

bool AnyInBox(Vec3 center, Vec3 halfExtents, LayerMask mask)
{
    return AnyIn({ConvexShape::Kind::Box, halfExtents, center}, mask);
}

std::span<Ref<Collider>> FindInSphere(Vec3 center, float radius, LayerMask mask,
                                      std::span<Ref<Collider>> found)
{
    const ConvexShape sphere{ConvexShape::Kind::Sphere, Vec3(radius), center};
    std::size_t count = 0;
    // Once `found` is full, the remaining candidates are dropped without the costly shape test.
    for (const ColliderProxy* proxy : The<CollisionSpace>().Near(sphere.WorldExtent(), mask))
        if (count < found.size() && Touch(sphere, proxy->shape))
            found[count++] = proxy->collider;
    return found.first(count);
}

std::span<const Ref<Collider>> FindInSphere(Vec3 center, float radius, LayerMask mask)
{
    std::vector<Ref<Collider>>& found = The<SphereFinds>().colliders;
    // The number of candidates is an upper bound for the number of finds, so the call below never
    // has to drop one. It returns only the filled front, as the rest may hold anything from
    // earlier calls.
    found.resize(The<CollisionSpace>().Near({center - radius, center + radius}, mask).size());
    return FindInSphere(center, radius, mask, found);
}

Vec3 Gravity()
{
    return The<PhysicsSettings>().Gravity();
}

} // namespace engine
