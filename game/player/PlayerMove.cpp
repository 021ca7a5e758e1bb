#include "game/player/PlayerMove.h"

#include "engine/Engine.h"
#include "engine/canvas/Joystick.h"
#include "engine/data/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/math/RandomGenerator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/flow/audio/AudioManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"

#include <cmath>

namespace {

constexpr engine::Vec3 kGroundProbeOffset{0, 0.2f, 0};
constexpr float kGroundProbeRadius = 0.32f;
constexpr engine::Vec3 kObstacleBoxHalfSize{0.1f, 0.5f, 0.1f};
constexpr float kLadderReach = 0.4f;
constexpr float kWallReach = 0.4f;
constexpr float kStairReach = 0.7f;
constexpr float kStairProbeHeight = 0.02f;
constexpr float kTakeOffSeconds = 0.1f;
constexpr std::array kJumpSounds{SoundName::SfxJump1, SoundName::SfxJump2};

} // namespace

void PlayerMove::Describe(engine::Fields<PlayerMove>& fields)
{
    fields.Required("groundLayer", &PlayerMove::groundLayer);
    fields.Required("forwardLayer", &PlayerMove::forwardLayer);
    fields.Required("ladderLayer", &PlayerMove::ladderLayer);
    fields.Required("stairLayer", &PlayerMove::stairLayer);
    fields.Required("trigger", &PlayerMove::trigger);
    fields.Required("sfxstep", &PlayerMove::sfxstep);
    fields.Required("sfxfly", &PlayerMove::sfxfly);
}

void PlayerMove::OnWake()
{
    player = Object().Find<Player>();
}

void PlayerMove::OnFirstFrame()
{
    player->isGrounded = false;
    player_trans = Object();
    came_trans = engine::MainCamera()->Object();
}

void PlayerMove::OnTickableUpdated(float dt)
{
    if (player->isCannotMove)
        StandStill();
    else
        Move(dt);
    sfxfly->SetActive(player->isFlying);
}

void PlayerMove::Move(float dt)
{
    CheckGround();
    CheckLadder();
    Run(dt);
    if (!player->isDie)
        JumpKey();
    isObtacleFont = engine::AnyInBox(trigger->Position(), kObstacleBoxHalfSize, forwardLayer);
    Fly();
}

engine::Vec3 PlayerMove::Ahead(engine::Quat view)
{
    const engine::Vec3 heading = engine::Normalized(engine::Flat(view * engine::kForward));
    return heading != engine::Vec3(0) ? heading : engine::Normalized(engine::Flat(view * engine::kUp));
}

void PlayerMove::StandStill()
{
    sfxstep->SetActive(false);

    // The body has no friction, so that it never clings to walls. Left alone it would glide on.
    player->rb->SetVelocity({0, player->rb->Velocity().y, 0});
}

void PlayerMove::CheckGround()
{
    if (!isCheckGround)
        return;
    player->isGrounded =
        engine::AnyInSphere(player_trans->Position() + kGroundProbeOffset, kGroundProbeRadius, groundLayer);
    if (player->isGrounded) {
        player->isJump = false;
        player->jumpCount = 0;
    }
}

void PlayerMove::CheckLadder()
{
    const bool isOnLadder = IsAhead(ladderLayer, kLadderReach);
    player->stateMove = isOnLadder ? StateMove::ladder : StateMove::move;
    player->rb->hasGravity = !isOnLadder;
    // The climb goes by the world z of the run, so the clip must too, or it would stand still as the
    // character rises.
    player->playerAnimator->SetRunState(isOnLadder ? 1 : 0, dir.z);
}

void PlayerMove::Run(float dt)
{
    // A body lies where it was killed: the stick and the keys stay live until the HUD has gone, and a
    // held key would otherwise carry it on past what killed it, into the air or off a ledge.
    const engine::Vec2 stick = player->isDie ? engine::Vec2(0) : player->Joystick->Direction();
    // By the camera's heading alone, so that a player who looks down at a gap runs at it as fast as across
    // the view.
    const engine::Vec3 ahead = Ahead(came_trans->Rotation());
    dir = ahead * stick.y + glm::cross(engine::kUp, ahead) * stick.x;
    player->isMove = glm::length(dir) > 0;
    velocity = {dir.x * player->speed, player->rb->Velocity().y, dir.z * player->speed};
    if (player->isMove)
        player_trans->SetRotation(
            engine::Slerp(player_trans->Rotation(), engine::RotationFacing(dir), player->speed * dt));

    if (player->stateMove == StateMove::ladder)
        Climb();
    else
        Walk();

    sfxstep->SetActive(player->stateMove == StateMove::move && player->isMove && player->isGrounded);
    player->playerAnimator->Moving(player->isMove);
    player->playerAnimator->Jump(player->isJump);
}

void PlayerMove::Climb()
{
    player->isJump = false;
    player->jumpCount = 0;
    player->rb->SetVelocity({0, dir.z != 0 ? player->climbSpeed : 0, 0});
}

void PlayerMove::Walk()
{
    if (player->isMove && !StepUp())
        player->rb->SetVelocity({0, velocity.y, 0});
    else if (!player->isMove || !isObtacleFont)
        player->rb->SetVelocity(velocity);
}

/// Lifts the character at a low stair. False when the stair ahead is too high.
bool PlayerMove::StepUp()
{
    if (IsAhead(stairLayer, kStairReach, kStairProbeHeight + player->stepHeight))
        return false;
    if (IsAhead(stairLayer, kStairReach, kStairProbeHeight))
        player->rb->SetPosition(player->rb->Position() + engine::kUp * player->stepSmooth);
    return true;
}

void PlayerMove::JumpKey()
{
    if (engine::The<engine::Input>().WasPressed(engine::Key::Space))
        Jump();
}

void PlayerMove::Jump()
{
    const bool hasJumpLeft =
        !player->isJump || (player->jumpState == JumpState::Double && player->jumpCount <= 1);
    if (player->stateMove == StateMove::ladder || !hasJumpLeft)
        return;

    AudioManager::Instance()->PlaySfx(engine::Random().Pick(kJumpSounds));
    player->isGrounded = false;
    player->isJump = true;
    ++player->jumpCount;
    isCheckGround = false;
    After(kTakeOffSeconds, [this] { isCheckGround = true; });
    player->playerAnimator->JumpTrigger();

    const engine::Vec3 current = player->rb->Velocity();
    const float takeOffSpeed = std::sqrt(2 * player->jumpForce * std::abs(engine::Gravity().y));
    player->rb->SetVelocity({current.x, takeOffSpeed, current.z});
}

void PlayerMove::Fly()
{
    if (player->isFlying || player->isWind) {
        const engine::Vec3 drift =
            IsAhead(forwardLayer, kWallReach) ? engine::Vec3(0) : engine::Flat(player->rb->Velocity());
        player->rb->SetVelocity(drift + engine::kUp * player->flySpeed);
        player->playerAnimator->Fly(true);
    } else if (player->isGrounded) {
        player->playerAnimator->Fly(false);
    }
}

bool PlayerMove::IsAhead(engine::LayerMask layers, float distance, float height) const
{
    return engine::CastRay(Position() + engine::kUp * height, Object().Forward(), distance, layers)
        .has_value();
}
