/*
 * Wraps a state machine for enemies, with a switch that decides whether `Update` reaches it.
 * Derived classes build the machine from states, transitions and actions, then start it in `Idle`.
 * Access goes through `Machine`, which throws once the machine is gone.
 */
#include "game/world/ai/AIBehaviour.h"

#include <stdexcept>

AIBehaviour::AIBehaviour(std::string name) : fsm(std::make_unique<FSM>(std::move(name))) {}

void AIBehaviour::Update(float dt)
{
    if (isCalculating)
        Machine().Update(dt);
}

void AIBehaviour::Dispose()
{
    fsm.reset();
}

AiState AIBehaviour::GetCurrentState() const
{
    return static_cast<AiState>(Machine().GetCurrentState());
}

void AIBehaviour::ChangeAmong(std::initializer_list<FSMState*> states, AiState newState)
{
    if (newState == GetCurrentState())
        return;

    requestedState = newState;
    // A state past the end of the list is recorded but not entered: with four states, `Die` is 4,
    // so the machine stays where it is.
    if (const auto index = static_cast<std::size_t>(newState); index < states.size())
        Machine().ChangeToState(*std::data(states)[index]);
}

void AIBehaviour::StartIdle()
{
    isCalculating = true;
    Machine().Start(static_cast<int>(AiState::Idle));
}

FSM& AIBehaviour::Machine() const
{
    if (!fsm)
        throw std::logic_error("the behaviour has been disposed of");
    return *fsm;
}

FSMState& AIBehaviour::AddState(AiState state)
{
    FSMState* added = Machine().AddState(static_cast<int>(state));
    if (!added)
        throw std::logic_error("a state was added twice");
    return *added;
}

void AIBehaviour::AddTransition(FSMState& from, FSMTranstion event, FSMState& to)
{
    from.AddTransition(static_cast<int>(event), to);
}
