/*
 * Adds each action to its owner's list during construction.
 */
#include "core/fsm/FSMAction.h"

#include "core/fsm/FSMState.h"

namespace Zorvik::Core::Runtime::FSM {

FSMAction::FSMAction(FSMState& owner) : owner(owner)
{
    owner.AddAction(*this);
}

} // namespace Zorvik::Core::Runtime::FSM
