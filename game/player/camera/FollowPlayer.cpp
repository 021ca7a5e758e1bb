/*
 * Holds the manual orbit rig on its target and turns it with the drag, late in each frame. The
 * pitch goes both to the rig, within limits, and to po, without them, while the yaw goes to the
 * rig alone. The weapon sets the framing through the height of p1 and the greatest distance given
 * to the camera's collider, which also has to be told of each new target.
 */
#include "game/player/camera/FollowPlayer.h"

#include "engine/data/Fields.h"
#include "game/flow/managers/GameManager.h"
#include "game/player/camera/CameraCollider.h"
#include "game/player/hud/TouchField.h"

#include <algorithm>

namespace {

constexpr float kResetPitch = 45;
constexpr float kReframeSeconds = 0.1f;

} // namespace

void FollowPlayer::Describe(engine::Fields<FollowPlayer>& fields)
{
    fields.Required("_touchField", &FollowPlayer::_touchField);
    fields.Required("_cameraCollider", &FollowPlayer::_cameraCollider);
    fields.Required("po", &FollowPlayer::po);
    fields.Required("p1", &FollowPlayer::p1);
    fields.Required("speedRotate", &FollowPlayer::speedRotate);
    fields.Required("minY", &FollowPlayer::minY);
    fields.Required("maxY", &FollowPlayer::maxY);
    // TurnRig clamps between the two, and std::clamp is undefined when the lower bound exceeds the
    // upper.
    fields.Check("minY must not exceed maxY",
                 [](const FollowPlayer& self) { return self.minY <= self.maxY; });
}

void FollowPlayer::OnFirstFrame()
{
    trans = Object();
    _camType = GameManager::Instance()->GameConfig->CameraType;
}

void FollowPlayer::SetTarget(engine::Ref<engine::SceneObject> target)
{
    this->target = target;
    _cameraCollider->SetTarget(target);
}

void FollowPlayer::ResetCam(engine::Vec3 euler)
{
    trans->SetAngles({kResetPitch, euler.y, 0});
    // Every drag also adds pitch to po, so levelling the rig alone would leave that tilt behind.
    po->SetLocalRotation(engine::kNoRotation);
}

void FollowPlayer::CamForWeapon(WeaponType weaponType)
{
    switch (weaponType) {
    case WeaponType::None:
    case WeaponType::Spoon: Frame(0, CameraCollider::kOnFootDistance); break;
    case WeaponType::BazookaFruit:
    case WeaponType::BazookaRoket: Frame(1, CameraCollider::kOnFootDistance); break;
    case WeaponType::Robot: Frame(1.5f, CameraCollider::kRobotDistance); break;
    }
}

void FollowPlayer::Frame(float lift, float distance)
{
    // The lift glides to its new height, while the distance limit below changes at once.
    engine::TweenLocalPosition(*p1, engine::kUp * lift, kReframeSeconds);
    _cameraCollider->dis_max = distance;
}

void FollowPlayer::OnLateFrame()
{
    if (!target || _camType != CamType::Manual)
        return;
    trans->SetPosition(target->Position());

    h = _touchField->TouchDist.x;
    v = _touchField->TouchDist.y;
    // A vertical drag turns about the x axis and a horizontal one about the y axis, hence the
    // swapped order.
    delta = {v, h, 0};
    delta_p0 = {v, 0, 0};
    TurnRig(delta * speedRotate);
    po->Turn(delta_p0 * speedRotate);
    po->SetLocalAngles({po->LocalAngles().x, 0, 0});
}

void FollowPlayer::TurnRig(engine::Vec3 degrees)
{
    // Yaw about the vertical, not about the rig's own tilted axis: turning about that would turn the view by
    // more than the drag asks when it looks down, and by an amount that depends on how the frames cut the
    // drag.
    const engine::Vec3 angles = trans->LocalAngles();
    // The signed angle keeps a pitch just below level from counting as nearly a full turn: 350 is
    // read as -10, and a drag of 5 degrees makes it -5, where 355 would be clamped to maxY.
    const float pitch = std::clamp(engine::SignedAngle(angles.x) + degrees.x, minY, maxY);
    trans->SetLocalAngles({pitch, angles.y + degrees.y, 0});
}
