#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/LayerMask.h"

namespace engine {

/// Swings its object round a target and keeps it looking at that target, steered by two axes.
class FollowRig final : public Behaviour {
public:
    static void Describe(Fields<FollowRig>& fields);

    Ref<SceneObject> target;
    Vec3 targetOffset{0};
    float distance = 6.5f;
    float minPitch = -10;
    float maxPitch = 70;
    float horizontalAxis = 0;   ///< The heading in degrees; wraps round.
    float verticalAxis = 0.45f; ///< Held between 0, at `minPitch`, and 1, at `maxPitch`.

private:
    void OnLateFrame() override;
};

/// While it is running, keeps the `FollowRig` on its object in front of whatever hides the target.
class FollowRigCollision final : public Component {
public:
    static void Describe(Fields<FollowRigCollision>& fields);

    /// How far along `direction` from `focus` the camera may stand, `wanted` at the most.
    float FreeDistance(Vec3 focus, Vec3 direction, float wanted) const;

    LayerMask obstacles{1};
    float clearance = 0.3f;
    float minDistance = 0.5f;
};

} // namespace engine
