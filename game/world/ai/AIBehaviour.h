#pragma once

#include "core/fsm/FSM.h"
#include "game/Packages.h"

#include <initializer_list>
#include <memory>
#include <vector>

/// The states of an enemy's machine. Only the boss has `Die`.
enum class AiState { Idle, Move, Attack, Follow, Die };

/// The events of the machines' transition tables. They are not numbered like the states they lead to.
enum class FSMTranstion { ToIdle, ToAttack, ToMove, ToFollow, ToDie };

/// An enemy's mind: a state machine, and a switch that says whether it is being updated.
class AIBehaviour {
public:
    virtual ~AIBehaviour() = default;

    virtual void Update(float dt);

    /// Goes straight to that state, whatever the transition table says. The present state is not
    /// entered again.
    virtual void ChangeState(AiState newState) = 0;

    virtual void StartCalculating() { isCalculating = true; }

    /// No exit hook runs, so the agent and the animator go on with what they were last told.
    virtual void Stop() { isCalculating = false; }

    /// Drops the machine. Any later use of it throws.
    virtual void Dispose();

    /// `Idle` for a machine that has not been started.
    AiState GetCurrentState() const;

    /// The state last asked for, even one that this machine does not have.
    AiState CurrentState() const { return requestedState; }

    void Pause(bool isPause) { isCalculating = !isPause; }
    bool IsCalculating() const { return isCalculating; }

protected:
    explicit AIBehaviour(std::string name);

    /// `states` are the machine's own, in the order of `AiState`.
    void ChangeAmong(std::initializer_list<FSMState*> states, AiState newState);
    void StartIdle();

    FSMState& AddState(AiState state);
    static void AddTransition(FSMState& from, FSMTranstion event, FSMState& to);

    template <class Action, class... Args>
    void AddAction(FSMState& state, Args&... args)
    {
        actions.push_back(std::make_unique<Action>(state, args...));
    }

private:
    FSM& Machine() const;

    std::unique_ptr<FSM> fsm;
    bool isCalculating = false;
    AiState requestedState = AiState::Idle;
    std::vector<std::unique_ptr<FSMAction>> actions;
};
