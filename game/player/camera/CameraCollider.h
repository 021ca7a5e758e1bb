#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/LayerMask.h"
#include "game/flow/config/GameConfig.h"

/// The manual rig's arm: it draws the camera in when something stands behind the target.
class CameraCollider final : public engine::Behaviour {
public:
    static constexpr float kOnFootDistance = 6;
    static constexpr float kRobotDistance = 10;

    static void Describe(engine::Fields<CameraCollider>& fields);

    void SetTarget(engine::Ref<engine::SceneObject> target);

    engine::Ref<engine::SceneObject> _target;
    engine::Ref<engine::SceneObject> _cam; ///< Slides along its parent's z axis.
    engine::LayerMask _layerMask;
    float dis_min = 0;
    float dis_max = kOnFootDistance; ///< Follows the weapon in hand.
    float offer = 0;                 ///< Added to the distance each frame.
    CamType _camType = CamType::FollowRig;

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
};
