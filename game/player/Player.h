#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/PlayerEnums.h"

namespace engine {
class Joystick;
class RigidBody;
} // namespace engine

class Damageable;
class DamageDealer;
class PlayerAnimator;
class PlayerBooster;
class PlayerHealth;
class PlayerJackPack;
class PlayerMove;
class PlayerRobot;
class PlayerWeapons;

/// The hub of the character: its flags, its tuning and its parts, and its spawn, death and revive.
class Player final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Player>& fields);

    /// Sets the character up for a fresh life. It keeps its place, its key and its box.
    void SetInfo();

    /// Acts once a life.
    void Die(PopupType popupType);

    /// Back on its feet where it fell, with full hit points.
    void Revive();

    void Retry();

    engine::Ref<engine::Joystick> Joystick;
    ::PlayerSkinType PlayerSkinType = ::PlayerSkinType::Player;
    JumpState jumpState = JumpState::Single;
    StateMove stateMove = StateMove::move;
    ::WeaponType WeaponType = ::WeaponType::None;
    ::PickUpItemType PickUpItemType = ::PickUpItemType::None;
    ::CarryItemType CarryItemType = ::CarryItemType::None;

    float speed = 0;      ///< Units a second; also the rate at which the character turns.
    float jumpForce = 0;  ///< The height of a jump.
    float climbSpeed = 0; ///< Units a second.
    float flySpeed = 0;   ///< Units a second, upwards.
    float stepHeight = 0; ///< The highest stair that is walked up.
    float stepSmooth = 0; ///< The lift of one tick on a stair.

    bool isGrounded = false;
    bool isCannotMove = false; ///< Frozen: no running, no traps, no fruit shots.
    bool isMove = false;
    bool isJump = false;
    bool isFlying = false; ///< The fly button is held.
    bool isWind = false;   ///< Inside an updraft.
    int jumpCount = 0;     ///< Jumps since the last ground or ladder.
    int bulletCount = 0;   ///< Food for the fruit bazooka.
    float upwardForce = 10;

    engine::Ref<engine::RigidBody> rb;
    engine::Ref<engine::SceneObject> pointLookAt; ///< What the cameras follow.
    engine::Ref<engine::SceneObject> playerTrans; ///< The visible model.
    engine::Ref<PlayerAnimator> playerAnimator;
    engine::Ref<PlayerHealth> playerHealth;
    engine::Ref<PlayerBooster> playerBooster;
    engine::Ref<PlayerMove> playerMove;
    engine::Ref<PlayerJackPack> playerJackPack;
    engine::Ref<PlayerWeapons> playerWeapons;
    engine::Ref<::PlayerRobot> PlayerRobot;
    engine::Ref<::Damageable> Damageable;
    engine::Ref<::DamageDealer> DamageDealer;

    bool isDie = false;

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    bool hearsOwnDeath = false;
};

/// A marker that the scene's reference holder keeps; it does nothing.
class BootsController final : public engine::Behaviour {};
