#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/LayerMask.h"

class Player;

/// Robot mode: a walking gun platform shown in place of the character for the boss fight.
class PlayerRobot final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PlayerRobot>& fields);

    /// Shows the robot and points the camera at it.
    void SetInfo();

    /// Shows the character again. The camera keeps its target.
    void CloseRobot();

    void ShootSixGun(bool isSelect) { isShot = isSelect; }

    /// False when there is nothing under the crosshair.
    bool ShootBazooka();

    engine::LayerMask layerMask; ///< What can be aimed at.
    engine::Ref<engine::SceneObject> robot;
    engine::Ref<engine::SceneObject> boddy; ///< Turns with the camera.
    engine::Ref<engine::SceneObject> pointLookAt;
    engine::Ref<engine::SceneObject> hitPointBazooka;
    engine::Ref<engine::SceneObject> hitPointSixGun;
    engine::Ref<Player> _player;
    engine::Ref<engine::SceneObject> cam_tran;
    bool isShot = false; ///< The gun is firing.
    float timer = 0;     ///< Seconds of firing since the last bullet.

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};
