#pragma once

#include "core/process/Process.h"

namespace Zorvik::Core::Runtime::Process {

/// Counts down one number a second, and at most one a step. Every launch rewinds it.
class CountDown : public Process {
public:
    using OnTimeUpdate = Handler<int>;

    CountDown() = default;
    CountDown(int _startNumber, int _endNumber) : startNumber(_startNumber), endNumber(_endNumber) {}

    void SetInfo(int _startNumber, int _endNumber);

    void Update(float dt) override;
    void OnBegin() override;
    void OnTerminate() override { Current = endNumber; }

    virtual void TimedUpdate() { TimeUpdateCallback.Invoke(Current); }

    HandlerList<OnTimeUpdate> TimeUpdateCallback;

protected:
    int startNumber = 0;
    int endNumber = 0;
    float timer = 0;
    float pausedDuration = 0;
    std::uint64_t startPauseTime = 0; ///< In `TimeUtils` seconds; 0 when no pause awaits its resume.

public:
    int Current = 0;
};

/// A countdown that makes up for the time spent paused, on a clock that the user cannot move.
class CountDownProcess : public CountDown {
public:
    using CountDown::CountDown;

    void Pause(bool isPause) override;
};

/// A countdown that holds while it is paused, on iOS only.
class CountDownProcessPause : public CountDown {
public:
    using CountDown::CountDown;

    void Update(float dt) override;
    void Pause(bool isPause) override { this->isPause = isPause; }

private:
    bool isPause = false;
};

} // namespace Zorvik::Core::Runtime::Process
