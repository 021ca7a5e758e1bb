#pragma once

#include "core/fsm/FSMAction.h"
#include "core/fsm/FSMState.h"

#include <cstdint>
#include <string>

namespace Zorvik::Core::Runtime::FSM {

enum class StateActionType : std::uint8_t { OnEnter = 1, OnExit, OnUpdate, OnFixUpdate, OnDestroy };

/// A finite-state machine that its owner updates. A hook that changes the state ends the run of its kind:
/// the remaining actions of that state miss it.
class FSM {
public:
    using StateActionProcessor = void (*)(FSMAction&);

    explicit FSM(std::string name) : name(std::move(name)) {}
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    const std::string& Name() const { return name; }

    /// `name` is the state's identifier. Null, with a warning, when that is taken.
    FSMState* AddState(int name);

    void Start(int stateId);
    void ChangeToState(FSMState& state);
    void SendEvent(int eventId);

    /// Only runs the enter hooks.
    void EnterState(FSMState& state) { Run(&state, StateActionType::OnEnter); }

    void Update(float dt) { Run(currentState, StateActionType::OnUpdate, dt); }
    void FixUpdate(float dt) { Run(currentState, StateActionType::OnFixUpdate, dt); }

    /// Only runs the destroy hooks; the machine stays as it is.
    void Destroy() { Run(currentState, StateActionType::OnDestroy); }

    /// Both are 0 when there is no such state.
    int GetCurrentState() const { return currentState ? currentState->GetId() : 0; }
    int GetPreviousState() const { return previousState ? previousState->GetId() : 0; }

private:
    void ExitState(FSMState& state) { Run(&state, StateActionType::OnExit); }
    void Run(const FSMState* state, StateActionType hook, float dt = 0);

    std::string name;
    FSMState* currentState = nullptr;
    FSMState* previousState = nullptr;
    std::map<int, FSMState> stateMap;
};

} // namespace Zorvik::Core::Runtime::FSM
