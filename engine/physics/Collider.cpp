/*
 * Ties colliders to the collision space: enabling one adds its proxy, moving it only marks the
 * proxy, and disabling it takes the proxy out. The space measures marked proxies when it next
 * refreshes, calling Measure with the absolute value of the object's scale. The shapes answer with
 * half sizes, to which the space adds centre and rotation.
 */
#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/physics/CollisionSpace.h"

#include <algorithm>

namespace engine {

Collider::Collider() : proxy(std::make_unique<ColliderProxy>(*this)) {}

// Defined here, where ColliderProxy is a complete type, as the unique_ptr needs to delete it.
Collider::~Collider() = default;

Ref<RigidBody> Collider::Body() const
{
    return Object().FindAbove<RigidBody>();
}

void Collider::Describe(Fields<Collider>& fields)
{
    fields.Optional("center", &Collider::center);
    fields.Optional("isTrigger", &Collider::isTrigger);
}

void Collider::OnEnabled()
{
    The<CollisionSpace>().Add(*proxy);
}

void Collider::OnDisabled()
{
    The<CollisionSpace>().Remove(*proxy);
}

void Collider::OnMoved()
{
    The<CollisionSpace>().MarkMoved(*proxy);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields)
{
    fields.Base<Collider>();
    fields.Optional("size", &BoxCollider::size);
    fields.Check("size must be positive",
                 [](const BoxCollider& box) { return all(greaterThan(box.size, Vec3(0))); });
}

ConvexShape BoxCollider::Measure(Vec3 scale) const
{
    return {ConvexShape::Kind::Box, size * scale / 2.0f};
}

void SphereCollider::Describe(Fields<SphereCollider>& fields)
{
    fields.Base<Collider>();
    fields.Optional("radius", &SphereCollider::radius);
    fields.Check("radius must be positive", [](const SphereCollider& sphere) { return sphere.radius > 0; });
}

ConvexShape SphereCollider::Measure(Vec3 scale) const
{
    // A radius of 0.5 under a scale of (1, 2, 3) becomes 1.5.
    return {ConvexShape::Kind::Sphere, Vec3(radius * std::max({scale.x, scale.y, scale.z}))};
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields)
{
    fields.Base<Collider>();
    fields.Optional("radius", &CapsuleCollider::radius);
    fields.Optional("height", &CapsuleCollider::height);
    fields.Check("radius and height must be positive",
                 [](const CapsuleCollider& capsule) { return capsule.radius > 0 && capsule.height > 0; });
}

ConvexShape CapsuleCollider::Measure(Vec3 scale) const
{
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // The half height is kept from falling below the radius. A radius of 0.5 and a height of 1
    // under a scale of (2, 1, 2) give a radius of 1 and a half height raised from 0.5 to 1, which
    // is a ball.
    return {ConvexShape::Kind::Capsule,
            {worldRadius, std::max(height * scale.y / 2, worldRadius), worldRadius}};
}

} // namespace engine
