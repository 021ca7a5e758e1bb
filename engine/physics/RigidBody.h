#pragma once

#include "engine/physics/BodyMotion.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Moves its object by velocity, gravity and the contacts of the colliders on and below it.
/// `SetPosition`, here or on the object, puts the body there without sweeping the way.
class RigidBody final : public Component {
public:
    bool hasGravity = true;

    /// Contacts never turn the body; its object may still be turned.
    bool isRotationFrozen = false;

    /// Neither gravity nor contacts move it; its velocity still does.
    bool isKinematic = false;

    float friction = 0.5f;
    float bounce = 0; ///< The share of its speed that an impact gives back.

    /// The velocity each time the body is enabled, in world space.
    Vec3 startVelocity{0};

    Vec3 Velocity() const { return motion.velocity; }
    void SetVelocity(Vec3 velocity) { motion.velocity = velocity; }

    /// The simulation's own state; behaviours have no use for it.
    BodyMotion& Motion() { return motion; }

    static void Describe(Fields<RigidBody>& fields);

private:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    BodyMotion motion;
};

} // namespace engine
