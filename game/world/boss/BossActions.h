#pragma once

#include "engine/math/Math.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "game/world/ai/AIBehaviour.h"

class Boss;

/// What every action of the boss works with.
class BossAction : public FSMAction {
public:
    BossAction(FSMState& owner, Boss& _boss);

protected:
    void ChangeState(AiState state) const;

    /// Runs on towards `destination`, and goes idle once it is nearer than `arrivedWithin`.
    void RunTo(engine::Vec3 destination, float arrivedWithin) const;

    Boss& boss;
};

/// Goes straight on to the next phase.
class BossIdleAction final : public BossAction {
public:
    using BossAction::BossAction;
    void OnEnter() override;
    void OnUpdate(float dt) override;

private:
    engine::Ref<Player> player = TheCharacter();
};

/// One phase of the fight: stand and shoot, run to a point, or run to where the character stood.
class BossAttackAction final : public BossAction {
public:
    using BossAction::BossAction;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;

private:
    void RunToRandomPoint();

    bool isMove = false;
    bool isFollow = false;
    float timer = 0; ///< Seconds into the phase.
    engine::Vec3 destination{0};
    engine::Ref<Player> _player = TheCharacter();
};

/// Runs to one of the boss's points.
class BossMoveAction final : public BossAction {
public:
    using BossAction::BossAction;
    void OnEnter() override;
    void OnUpdate(float dt) override;

private:
    engine::Vec3 destination{0};
};

/// Runs to where the character stood.
class BossFollowAction final : public BossAction {
public:
    using BossAction::BossAction;
    void OnEnter() override;
    void OnUpdate(float dt) override;

private:
    engine::Ref<Player> _player = TheCharacter();
    engine::Vec3 destination{0};
};

/// Does nothing: the boss's death drops its whole mind.
class BossDieAction final : public BossAction {
public:
    using BossAction::BossAction;
};
