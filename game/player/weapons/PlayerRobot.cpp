/*
 * Swaps the character's model for a robot and fires its two guns at whatever the main camera looks
 * at. The bazooka fires once per call and reports whether it had a target, while the six-gun is a
 * switch that `OnFrame` reads to fire at intervals. `OnFirstFrame` must have run before the other
 * methods, since it finds the player and the camera they use.
 */
#include "game/player/weapons/PlayerRobot.h"

#include "engine/data/Fields.h"
#include "engine/device/Clock.h"
#include "engine/graphics/Camera.h"
#include "game/flow/config/Pool.h"
#include "game/player/Player.h"
#include "game/player/camera/FollowPlayer.h"
#include "game/player/weapons/Aiming.h"

namespace {

constexpr float kGunIntervalSeconds = 0.1f;

} // namespace

void PlayerRobot::Describe(engine::Fields<PlayerRobot>& fields)
{
    fields.Required("layerMask", &PlayerRobot::layerMask);
    fields.Required("robot", &PlayerRobot::robot);
    fields.Required("boddy", &PlayerRobot::boddy);
    fields.Required("pointLookAt", &PlayerRobot::pointLookAt);
    fields.Required("hitPointBazooka", &PlayerRobot::hitPointBazooka);
    fields.Required("hitPointSixGun", &PlayerRobot::hitPointSixGun);
    fields.Operation("ShootSixGun", &PlayerRobot::ShootSixGun);
}

void PlayerRobot::OnFirstFrame()
{
    _player = Object().Find<Player>();
    cam_tran = engine::MainCamera()->Object();
}

void PlayerRobot::SetInfo()
{
    robot->SetActive(true);
    _player->playerTrans->SetActive(false);
    FollowPlayer::Instance()->SetTarget(pointLookAt);
}

void PlayerRobot::CloseRobot()
{
    // `OnFrame` does not ask whether the robot is shown, so a gun left on would go on firing.
    isShot = false;
    robot->SetActive(false);
    _player->playerTrans->SetActive(true);
}

bool PlayerRobot::ShootBazooka()
{
    const auto aim = AimPoint(*cam_tran, layerMask);
    if (aim)
        FireAtBoss(ProjectileType::BazookaBullet, *_player, *hitPointBazooka, *aim);
    return aim.has_value();
}

void PlayerRobot::OnFrame()
{
    // Flattened so that looking up or down does not tilt the body.
    boddy->Face(engine::Flat(cam_tran->Forward()));
    if (!isShot)
        return;
    timer += engine::Time().FrameTime();
    if (timer < kGunIntervalSeconds)
        return;
    // The overshoot is dropped: with frames of 0.04 seconds the gun fires at 0.12, not 0.1. A shot
    // without a target uses up the interval too.
    timer = 0;
    if (const auto aim = AimPoint(*cam_tran, layerMask))
        FireAtBoss(ProjectileType::GunBullet, *_player, *hitPointSixGun, *aim);
}
