/*
 * Moves a machine between its states and passes each hook to the actions of one state. Events look
 * up a transition in the current state, and both they and `Start` end in `ChangeToState`. That
 * runs the exit hooks, switches the pointers and then runs the enter hooks.
 */
#include "core/fsm/FSM.h"

#include "engine/device/Log.h"

namespace Zorvik::Core::Runtime::FSM {

FSMState* FSM::AddState(int name)
{
    // The state is built inside the map, whose nodes don't move, so pointers to states survive
    // later additions.
    const auto [entry, isNew] = stateMap.try_emplace(name, name, *this);
    if (isNew)
        return &entry->second;
    engine::LogWarning("The FSM already contains: {}", name);
    return nullptr;
}

void FSM::Start(int stateId)
{
    if (const auto found = stateMap.find(stateId); found != stateMap.end())
        ChangeToState(found->second);
    else
        engine::LogWarning("The FSM doesn't contain: {}", stateId);
}

void FSM::ChangeToState(FSMState& state)
{
    if (currentState)
        ExitState(*currentState);
    previousState = currentState;
    currentState = &state;
    // Enter hooks run last, so they already see the new current and previous states.
    EnterState(state);
}

void FSM::SendEvent(int eventId)
{
    if (!currentState)
        engine::LogWarning("The FSM has no current state for event {}", eventId);
    else if (FSMState* destination = currentState->GetTransition(eventId))
        ChangeToState(*destination);
    else
        engine::LogWarning("The current state has no transition for event {}", eventId);
}

void FSM::Run(const FSMState* state, StateActionType hook, float dt)
{
    if (!state)
        return;

    const FSMState* const noted = currentState;
    const auto& actions = state->GetActions();
    // Indexing with a fresh size keeps the loop valid when a hook adds an action.
    for (std::size_t i = 0; i < actions.size() && currentState == noted; ++i) {
        FSMAction& action = *actions[i];
        switch (hook) {
        case StateActionType::OnEnter: action.OnEnter(); break;
        case StateActionType::OnExit: action.OnExit(); break;
        case StateActionType::OnUpdate: action.OnUpdate(dt); break;
        case StateActionType::OnFixUpdate: action.OnFixUpdate(dt); break;
        case StateActionType::OnDestroy: action.OnDestroy(); break;
        }
    }
}

} // namespace Zorvik::Core::Runtime::FSM
