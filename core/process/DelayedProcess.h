#pragma once

#include "core/pool/IPoolable.h"
#include "core/process/Process.h"

namespace Zorvik::Core::Runtime::Process {

/// The timing of the poolable processes: a delay in which nothing is touched, a duration, a last step on
/// exactly the end, and then a callback.
class DelayedProcess : public Process, public Pool::IPoolable {
public:
    void Update(float dt) override;
    void Pause(bool /*isPause*/) override {}
    void OnBegin() override { elapsed = 0; }
    void OnTerminate() override;
    void Reset() override { elapsed = 0; }

    virtual void TimeUpdated() = 0;

private:
    float elapsed = 0;

protected:
    /// Also drops the follow-ups of the last use, so attach new ones afterwards.
    void SetTiming(float _duration, float _delay, engine::Callback<> _onCompletedAction);

    /// The time spent in the delay, and after it the time since its end.
    float t() const { return elapsed; }
    float TimePortion() const { return duration > 0 ? elapsed / duration : 1; }

    float duration = 0;
    float delay = 0;
    bool isDelaying = false;
    engine::Callback<> onCompletedAction;
};

} // namespace Zorvik::Core::Runtime::Process
