#pragma once

#include "core/process/Process.h"

namespace Zorvik::Core::Runtime::Process {

/// Runs for a fixed time and ends on exactly that time. Launching it again does not rewind it.
class TimedProcess : public Process {
public:
    explicit TimedProcess(float duration) : duration(duration) {}

    void Update(float dt) override;
    void Pause(bool /*isPause*/) override {}
    void OnBegin() override {}
    void OnTerminate() override;

    virtual void TimeUpdated() {}

protected:
    float t() const { return elapsed; }
    float TimePortion() const { return duration > 0 ? elapsed / duration : 1; }

private:
    float elapsed = 0;

protected:
    const float duration;
};

/// Takes a number from one value to another at an even pace.
class InterpolateProcess : public TimedProcess {
public:
    InterpolateProcess(float duration, float startValue, float endValue)
        : TimedProcess(duration), startValue(startValue), difference(endValue - startValue)
    {
    }

    float CurrentValue() const { return startValue + difference * TimePortion(); }

protected:
    const float startValue;
    const float difference;
};

} // namespace Zorvik::Core::Runtime::Process
