#include "engine/device/Clock.h"

#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// After a long stall the physics falls behind instead of stalling the next frame as well.
constexpr double kMostUnsteppedTime = 30.0 * kPhysicsStep;

} // namespace

float Clock::StepFraction() const
{
    return std::min(static_cast<float>(unsteppedTime / kPhysicsStep), 0.9999f);
}

void Clock::SetScale(float value)
{
    if (!(value >= 0))
        throw std::invalid_argument("the time scale cannot be negative");
    scale = value;
}

void Clock::BeginFrame(float seconds)
{
    ++frameCount;
    realFrameTime = seconds;
    frameTime = seconds * scale;
    realTime += realFrameTime;
    gameTime += frameTime;
    unsteppedTime = std::min(unsteppedTime + frameTime, kMostUnsteppedTime);
}

bool Clock::TakePhysicsStep()
{
    if (IsPaused() || unsteppedTime < kPhysicsStep)
        return false;
    unsteppedTime -= kPhysicsStep;
    return true;
}

Clock& Time()
{
    return Engine::Current().Time();
}

} // namespace engine
