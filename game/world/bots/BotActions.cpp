/*
 * Carries the guard's loop from state to state. Idle draws a patrol point and moves on at once;
 * moving walks there while testing for a complete path to the character; following chases until
 * the character is in striking distance or out of reach; attacking holds the character and kills
 * after a delay. The states share bot.target, which idle sets to a patrol point and moving
 * replaces with the character.
 */
#include "game/world/bots/BotActions.h"

#include "engine/math/RandomGenerator.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "game/flow/audio/AudioManager.h"
#include "game/world/bots/Bot.h"
#include "game/world/bots/BotAnimation.h"

namespace {

constexpr float kArrivedWithin = 3;
constexpr float kPatrolGait = 0;
constexpr float kChaseGait = 1;
constexpr float kGroundRayLength = 5;
constexpr engine::LayerMask kDefaultLayer{1};
constexpr float kStrikeSeconds = 0.6f;

/// A character that is held, or already dead, is left alone.
bool IsOutOfPlay(const Player& player)
{
    return player.isCannotMove || player.isDie;
}

} // namespace

BotAction::BotAction(FSMState& owner, Bot& _bot, AIBehaviour& _aiBehaviour)
    : FSMAction(owner), aiBehaviour(_aiBehaviour), bot(_bot)
{
}

void IdleAction::OnEnter()
{
    // Nothing here rules out the point just reached. If it is drawn again, MoveAction finds it
    // within 3 units and comes back here.
    bot.target = engine::Random().Pick(bot.posMove);
    aiBehaviour.ChangeState(AiState::Move);
}

void MoveAction::OnEnter()
{
    bot.navAgent->speed = bot.speedMove;
    bot.botanim->State(kPatrolGait);
}

void MoveAction::OnUpdate(float /*dt*/)
{
    if (glm::distance(bot.Position(), bot.target->Position()) < kArrivedWithin) {
        aiBehaviour.ChangeState(AiState::Idle);
        return;
    }

    bot.navAgent->SetDestination(bot.target->Position());
    if (IsOutOfPlay(*_player))
        return;

    bot.navAgent->FindPath(_player->Position(), path);
    if (path.IsComplete()) {
        // Set before the change of state, because FollowPlayerAction steers towards bot.target.
        bot.target = _player->Object();
        aiBehaviour.ChangeState(AiState::Follow);
    }
}

void FollowPlayerAction::OnEnter()
{
    bot.navAgent->speed = bot.speedTarget;
    AudioManager::Instance()->PlaySfx(bot.SoundDetectPlayer);
    bot.botanim->State(kChaseGait);
}

void FollowPlayerAction::OnUpdate(float /*dt*/)
{
    if (glm::distance(bot.Position(), _player->Position()) <= bot.distanceAtk) {
        // Near a shielded character the guard stays in this state, and attacks once the shield is
        // gone if still close enough.
        if (!IsShielded(*_player))
            aiBehaviour.ChangeState(IsOutOfPlay(*_player) ? AiState::Idle : AiState::Attack);
        return;
    }

    bot.navAgent->SetDestination(bot.target->Position());
    if (IsOutOfReach())
        aiBehaviour.ChangeState(AiState::Idle);
}

bool FollowPlayerAction::IsOutOfReach()
{
    // A character high in the air may yet come down within reach.
    const auto ground =
        engine::CastRay(_player->Position() + engine::kUp, -engine::kUp, kGroundRayLength, kDefaultLayer);
    // The ray starts 1 unit above the character and is 5 long, so it finds ground down to 4 below
    // them. From a height of 6 it finds none, and the chase goes on.
    if (!ground)
        return false;

    bot.navAgent->FindPath(ground->point, path);
    return !path.IsComplete();
}

void AttackAction::OnEnter()
{
    bot.botanim->BotAttack();
    AudioManager::Instance()->PlaySfx(SoundName::SfxDieFallen);
    // The swing and its sound play even against a shield; only the hold and the strike are
    // skipped.
    if (IsShielded(*_player)) {
        aiBehaviour.ChangeState(AiState::Follow);
        return;
    }

    // This also makes IsOutOfPlay true for the other guards, so one who comes within reach goes
    // idle instead of striking too.
    _player->isCannotMove = true;
    bot.After(kStrikeSeconds, [this] { Strike(); });
}

void AttackAction::Strike()
{
    // The blow lands even if the guard was stopped during the 0.6 seconds of delay; only the
    // return to patrol depends on that.
    _player->Die(PopupType::Revive);

    // A chef who fell in mid-swing stays down.
    if (!aiBehaviour.IsCalculating())
        return;

    aiBehaviour.ChangeState(AiState::Idle);
    bot.botanim->Move();
}
