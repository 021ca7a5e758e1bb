#pragma once

#include "core/singleton/Singleton.h"
#include "game/Packages.h"
#include "game/flow/config/GameConfig.h"
#include "game/player/PlayerEnums.h"

class CameraCollider;
class TouchField;

/// The manual orbit rig, and the one place where the game says what the camera follows.
class FollowPlayer final : public Singleton<FollowPlayer> {
public:
    static void Describe(engine::Fields<FollowPlayer>& fields);

    void SetTarget(engine::Ref<engine::SceneObject> target);

    /// Looks down at the usual pitch, along the heading of `euler`.
    void ResetCam(engine::Vec3 euler);

    /// Lifts the view over the head for aiming, and draws back for the robot.
    void CamForWeapon(WeaponType weaponType);

    engine::Ref<TouchField> _touchField;
    engine::Ref<CameraCollider> _cameraCollider;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::SceneObject> po; ///< Pitches with the drag, without limit.
    engine::Ref<engine::SceneObject> p1; ///< Carries the weapon's offset.
    float speedRotate = 0;               ///< Degrees a pixel.
    float minY = 0;                      ///< The rig's least pitch; below 0 it looks up.
    float maxY = 0;
    engine::Ref<engine::SceneObject> trans;
    float h = 0;
    float v = 0;
    engine::Vec3 delta{0};
    engine::Vec3 delta_p0{0};
    CamType _camType = CamType::FollowRig;

private:
    void Init() override {}
    void OnFirstFrame() override;

    // Late, so that the view keeps up with a character that a tweened platform has just moved.
    void OnLateFrame() override;

    void TurnRig(engine::Vec3 degrees);
    void Frame(float lift, float distance);
};
