/*
 * Keeps the manual camera in front of whatever stands behind the target. Each late frame casts a
 * ray from the target backwards along the camera's view and moves the camera part of the way to
 * the distance found.
 */
#include "game/player/camera/CameraCollider.h"

#include "engine/data/Fields.h"
#include "engine/physics/Physics.h"
#include "game/flow/managers/GameManager.h"

#include <algorithm>

namespace {

constexpr float kProbeLength = 100;
constexpr float kWallClearance = 0.1f;
constexpr float kCatchUp = 0.5f; ///< The part of the gap that one frame closes.

} // namespace

void CameraCollider::Describe(engine::Fields<CameraCollider>& fields)
{
    fields.Required("_cam", &CameraCollider::_cam);
    fields.Required("_layerMask", &CameraCollider::_layerMask);
    fields.Required("dis_min", &CameraCollider::dis_min);
    fields.Optional("dis_max", &CameraCollider::dis_max);
    fields.Optional("offer", &CameraCollider::offer);
    // std::clamp needs its lower bound not to exceed the upper one. The on-foot distance is
    // checked as well because dis_max changes with the weapon.
    fields.Check("dis_min must not exceed dis_max, nor the distance on foot", [](const CameraCollider& self) {
        return self.dis_min <= std::min(self.dis_max, kOnFootDistance);
    });
}

void CameraCollider::OnFirstFrame()
{
    _camType = GameManager::Instance()->GameConfig->CameraType;
}

void CameraCollider::SetTarget(engine::Ref<engine::SceneObject> target)
{
    _target = target;
    _cam->SetLocalRotation(engine::kNoRotation);
}

void CameraCollider::OnLateFrame()
{
    if (!_target || _camType != CamType::Manual)
        return;
    const auto wall = engine::CastRay(_target->Position(), -_cam->Forward(), kProbeLength, _layerMask);
    const float wanted = wall ? wall->distance - kWallClearance : dis_max;
    const float current = std::abs(_cam->LocalPosition().z);
    // With offer 0, dis_max 6 and a wall 4.1 behind the target, wanted is 4, so a camera at 6
    // moves to 5, then to 4.5.
    const float distance = std::clamp(glm::mix(current, wanted, kCatchUp), dis_min, dis_max);
    _cam->SetLocalPosition({0, 0, -(distance + offer)});
}
