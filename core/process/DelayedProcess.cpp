/*
 * Runs the delay and then the duration on one timer, which starts again from 0 in between.
 */
#include "core/process/DelayedProcess.h"

namespace Zorvik::Core::Runtime::Process {

void DelayedProcess::Update(float dt)
{
    elapsed += dt;
    if (isDelaying) {
        if (elapsed >= delay) {
            elapsed = 0;
            isDelaying = false;
        }
    } else if (elapsed >= duration) {
        Terminate();
    } else {
        TimeUpdated();
    }
}

void DelayedProcess::OnTerminate()
{
    // Puts the last step on a portion of exactly 1, however far the final frame overshot, before
    // the callback runs.
    elapsed = duration;
    TimeUpdated();
    onCompletedAction();
}

void DelayedProcess::SetTiming(float _duration, float _delay, engine::Callback<> _onCompletedAction)
{
    duration = _duration;
    delay = _delay;
    isDelaying = _delay > 0;
    onCompletedAction = std::move(_onCompletedAction);
    DetachAll();
}

} // namespace Zorvik::Core::Runtime::Process
