/*
 * Adds up frame time and, at the end, sets it to the duration, so the last step sees no overshoot.
 */
#include "core/process/TimedProcess.h"

namespace Zorvik::Core::Runtime::Process {

void TimedProcess::Update(float dt)
{
    elapsed += dt;
    if (elapsed >= duration)
        Terminate();
    else
        TimeUpdated();
}

void TimedProcess::OnTerminate()
{
    elapsed = duration;
    TimeUpdated();
}

} // namespace Zorvik::Core::Runtime::Process
