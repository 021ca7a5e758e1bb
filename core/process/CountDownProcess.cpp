/*
 * Gathers frame time and takes one number off once a second is full, telling the subscribers,
 * until the end number is reached. The two pausable kinds differ in what a pause does: one
 * subtracts its clock length on resume, the other skips steps. `OnBegin` clears the timing, so the
 * same object can run again.
 */
#include "core/process/CountDownProcess.h"

#include "core/utils/TimeUtils.h"
#include "engine/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/TrustedClock.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Zorvik::Core::Runtime::Process {

void CountDown::SetInfo(int _startNumber, int _endNumber)
{
    startNumber = _startNumber;
    endNumber = _endNumber;
}

void CountDown::OnBegin()
{
    timer = 0;
    pausedDuration = 0;
    startPauseTime = 0;
    Current = startNumber;
    TimeUpdateCallback.Invoke(startNumber);
}

void CountDown::Update(float dt)
{
    timer += dt;
    if (timer < 1)
        return;
    // Lowering the smallest int would overflow.
    if (Current > std::numeric_limits<int>::min())
        --Current;
    TimedUpdate();
    if (Current > endNumber)
        timer = 0;
    else
        Terminate();
}

void CountDownProcess::Pause(bool isPause)
{
    const std::uint64_t now =
        Utils::TimeUtils::ConvertToTimeInSecond(engine::The<engine::TrustedClock>().Now());
    if (isPause) {
        startPauseTime = now;
    } else if (startPauseTime > 0) {
        // A pause is made up for once: a second resume without a pause in between changes nothing.
        pausedDuration = static_cast<float>(now - std::exchange(startPauseTime, 0));
        const double remaining = Current - std::floor(double{pausedDuration});
        // Limited before the cast: at 10, a pause of 12 seconds gives -2, so with an end of 0 it
        // stores 0 and ends.
        Current = static_cast<int>(std::max<double>(remaining, endNumber));
        if (remaining <= endNumber)
            Terminate();
    }
}

void CountDownProcessPause::Update(float dt)
{
    if (!isPause || engine::Device().Platform() != engine::Platform::IPhone)
        CountDown::Update(dt);
}

} // namespace Zorvik::Core::Runtime::Process
