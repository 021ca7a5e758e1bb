#pragma once

#include "engine/nav/NavPath.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "game/world/ai/AIBehaviour.h"

class Bot;

/// What every action of a guard works with.
class BotAction : public FSMAction {
public:
    BotAction(FSMState& owner, Bot& _bot, AIBehaviour& _aiBehaviour);

protected:
    AIBehaviour& aiBehaviour;
    Bot& bot;
};

/// Draws the next patrol point and sets out at once.
class IdleAction final : public BotAction {
public:
    using BotAction::BotAction;
    void OnEnter() override;
};

/// Walks to the patrol point, looking out for a way to the character.
class MoveAction final : public BotAction {
public:
    using BotAction::BotAction;
    void OnEnter() override;
    void OnUpdate(float dt) override;

private:
    engine::NavPath path;
    engine::Ref<Player> _player = TheCharacter();
};

/// Runs at the character for as long as the ground under them can be reached.
class FollowPlayerAction final : public BotAction {
public:
    using BotAction::BotAction;
    void OnEnter() override;
    void OnUpdate(float dt) override;

private:
    bool IsOutOfReach();

    engine::NavPath path;
    engine::Ref<Player> _player = TheCharacter();
};

/// Holds the character fast and strikes them down.
class AttackAction final : public BotAction {
public:
    using BotAction::BotAction;
    void OnEnter() override;

private:
    void Strike();

    engine::Ref<Player> _player = TheCharacter();
};
