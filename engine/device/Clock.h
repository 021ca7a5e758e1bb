#pragma once

#include <cstdint>

namespace engine {

inline constexpr float kPhysicsStep = 1.0f / 60;

/// Game time follows the time scale and real time does not. Both are seconds, move only between
/// frames and stand still while the application is in the background.
class Clock {
public:
    double GameTime() const { return gameTime; }
    double RealTime() const { return realTime; }
    float FrameTime() const { return frameTime; }
    float RealFrameTime() const { return realFrameTime; }
    std::uint64_t FrameCount() const { return frameCount; }

    /// The sum of all frames' lengths, in the background too.
    double Uptime() const { return uptime; }

    /// How far this frame lies between the last physics step and the next, in [0, 1).
    float StepFraction() const;

    float Scale() const { return scale; }
    bool IsPaused() const { return scale == 0; }

    /// Frame times follow from the next frame on; at 0 the physics steps stop at once.
    void SetScale(float value);

private:
    friend class Engine;

    void BeginFrame(float seconds);
    bool TakePhysicsStep();

    double gameTime = 0;
    double realTime = 0;
    double uptime = 0;
    double unsteppedTime = 0;
    float frameTime = 0;
    float realFrameTime = 0;
    float scale = 1;
    std::uint64_t frameCount = 0;
};

/// The running engine's clock.
Clock& Time();

} // namespace engine
