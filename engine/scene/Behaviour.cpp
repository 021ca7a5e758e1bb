/*
 * Connects a behaviour to the runners that resume its routines and call its frame hooks, naming
 * the behaviour itself as the owner of what it starts.
 */
#include "engine/scene/Behaviour.h"

#include "engine/Engine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/HookRunner.h"

namespace engine {

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    if (!Object().IsActive())
        return {};
    // Set before the start, because the routine runs at once and may itself call `StopRoutines`,
    // which does nothing while this is false.
    hasRoutines = true;
    return The<RoutineRunner>().Start(*this, std::move(routine));
}

void Behaviour::StopRoutines()
{
    if (std::exchange(hasRoutines, false))
        The<RoutineRunner>().StopAll(*this);
}

void Behaviour::JoinFrames()
{
    The<HookRunner>().Join(*this);
}

} // namespace engine
