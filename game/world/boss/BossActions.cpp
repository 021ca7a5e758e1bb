/*
 * Drives the boss's fight as states that hand over to each other. Once the fight is on, idle leads
 * at once to attack, and attack returns to idle after its time is up, so each round draws a new
 * tactic. The actions steer by setting the agent's speed and destination and the animator's run
 * flag. Move and follow are separate runs that end in idle on arrival.
 */
#include "game/world/boss/BossActions.h"

#include "engine/math/RandomGenerator.h"
#include "engine/nav/NavAgent.h"
#include "game/world/boss/Boss.h"
#include "game/world/boss/BossAnimator.h"
#include "game/world/boss/BossSkills.h"

namespace {

constexpr float kPhaseSeconds = 2;
constexpr float kTooClose = 5;
constexpr float kAtPointWithin = 1;
constexpr float kAtCharacterWithin = 3;

enum class Tactic { Shoot, Reposition, Charge };
constexpr std::array kTactics{Tactic::Shoot, Tactic::Reposition, Tactic::Charge};

} // namespace

BossAction::BossAction(FSMState& owner, Boss& _boss) : FSMAction(owner), boss(_boss) {}

void BossAction::ChangeState(AiState state) const
{
    boss.behaviour->ChangeState(state);
}

void BossAction::RunTo(engine::Vec3 destination, float arrivedWithin) const
{
    boss.BossAnimator->Move(true);
    boss.NavAgent->SetDestination(destination);
    if (glm::distance(boss.Position(), destination) < arrivedWithin)
        ChangeState(AiState::Idle);
}

void BossIdleAction::OnEnter()
{
    boss.BossAnimator->Idle();
    if (boss.isFind)
        ChangeState(AiState::Attack);
}

void BossIdleAction::OnUpdate(float /*dt*/)
{
    // No distance is tested: a character that exists is enough to start the fight.
    if (boss.isFind || !player)
        return;

    boss.isFind = true;
    ChangeState(AiState::Attack);
}

void BossAttackAction::OnEnter()
{
    // The same action object serves each phase, so what the last one left must be cleared.
    timer = 0;
    isMove = false;
    isFollow = false;
    switch (engine::Random().Pick(kTactics)) {
    case Tactic::Shoot: boss.BossSkills->Attack(); break;
    case Tactic::Reposition: RunToRandomPoint(); break;
    case Tactic::Charge:
        isMove = true;
        isFollow = true;
        // A snapshot, so the charge does not bend after a character who moves away.
        destination = _player->Position();
        break;
    }
}

void BossAttackAction::OnUpdate(float dt)
{
    // Idle comes straight back here, so the rest of this tick belongs to the next phase.
    timer += dt;
    if (timer > kPhaseSeconds)
        ChangeState(AiState::Idle);

    boss.BossAnimator->Move(isMove);
    const engine::Vec3 toCharacter = _player->Position() - boss.Position();
    boss.BossSkills->body->Face(toCharacter);
    // Closer than five units, any tactic becomes a run, even standing and shooting. A new point is
    // drawn on each tick until the boss is far enough away.
    if (glm::length(toCharacter) < kTooClose)
        RunToRandomPoint();

    // Set on each tick, because a phase change above runs `OnExit`, which zeroes the speed.
    boss.NavAgent->speed = isMove ? boss.speedMove : 0;
    if (isMove)
        boss.NavAgent->SetDestination(destination);
}

void BossAttackAction::OnExit()
{
    boss.NavAgent->speed = 0;
}

void BossAttackAction::RunToRandomPoint()
{
    isMove = true;
    destination = boss.RandomPoint();
}

void BossMoveAction::OnEnter()
{
    boss.NavAgent->speed = boss.speedMove;
    destination = boss.RandomPoint();
}

void BossMoveAction::OnUpdate(float /*dt*/)
{
    RunTo(destination, kAtPointWithin);
}

void BossFollowAction::OnEnter()
{
    destination = _player->Position();
}

void BossFollowAction::OnUpdate(float /*dt*/)
{
    RunTo(destination, kAtCharacterWithin);
}
