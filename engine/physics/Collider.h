#pragma once

#include "engine/scene/SceneObject.h"

#include <memory>
#include <optional>

namespace engine {

class RigidBody;
struct ColliderProxy;
struct ConvexShape;

/// A shape that follows its object's pose and scale: solid, or a trigger that only reports overlaps.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// In the object's own space.
    Vec3 center{0};

    /// May be switched at any time.
    bool isTrigger = false;

    /// The nearest rigid body on this object or above it, or none.
    Ref<RigidBody> Body() const;

    /// The layer that queries and other colliders see it on: its object's, unless it has one of its own.
    int Layer() const { return ownLayer ? *ownLayer : Object().Layer(); }

    /// Lets a shape carry a collider that only some queries look for, without an object of its own.
    void SetOwnLayer(int layer) { ownLayer = layer; }

    static void Describe(Fields<Collider>& fields);

private:
    friend class CollisionSpace;

    /// The kind and size of the shape on an object of that world scale.
    virtual ConvexShape Measure(Vec3 scale) const = 0;

    void OnEnabled() final;
    void OnDisabled() final;
    void OnMoved() final;
    bool HearsMoves() const final { return true; }

    std::unique_ptr<ColliderProxy> proxy;
    std::optional<int> ownLayer;
};

// The measures below are read when the collider is enabled and whenever its object moves.

class BoxCollider final : public Collider {
public:
    Vec3 size{1};

    static void Describe(Fields<BoxCollider>& fields);

private:
    ConvexShape Measure(Vec3 scale) const override;
};

/// Stays round: the longest axis of its object's scale counts.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    static void Describe(Fields<SphereCollider>& fields);

private:
    ConvexShape Measure(Vec3 scale) const override;
};

/// Stands along its object's y axis.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 1; ///< From tip to tip.

    static void Describe(Fields<CapsuleCollider>& fields);

private:
    ConvexShape Measure(Vec3 scale) const override;
};

} // namespace engine
