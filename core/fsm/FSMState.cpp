/*
 * Keeps a state's transitions and actions, and forwards its events to the machine, which looks
 * them up in whichever state is current.
 */
#include "core/fsm/FSMState.h"

#include "core/fsm/FSM.h"
#include "engine/data/TypeInfo.h"
#include "engine/device/Log.h"

#include <algorithm>

namespace Zorvik::Core::Runtime::FSM {

void FSMState::AddTransition(int id, FSMState& destinationState)
{
    if (!transitionMap.emplace(id, &destinationState).second)
        engine::LogError("state {0} already contains transition for {1}", GetId(), id);
}

FSMState* FSMState::GetTransition(int eventId) const
{
    const auto found = transitionMap.find(eventId);
    return found == transitionMap.end() ? nullptr : found->second;
}

void FSMState::AddAction(FSMAction& action)
{
    // Compared by address: a second entry for one action would run its hooks twice.
    if (std::ranges::find(actions, &action) != actions.end()) {
        engine::LogWarning("This state already contains {}", engine::TypeName(typeid(action)));
        return;
    }
    // Only a warning: the action is still added and will run with this state.
    if (&action.GetOwner() != this)
        engine::LogWarning("This state doesn't own {}", engine::TypeName(typeid(action)));
    actions.push_back(&action);
}

void FSMState::SendEvent(int eventId)
{
    owner.SendEvent(eventId);
}

} // namespace Zorvik::Core::Runtime::FSM
