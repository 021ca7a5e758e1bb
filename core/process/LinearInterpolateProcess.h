#pragma once

#include "core/process/Process.h"
#include "engine/scene/SceneObject.h"

namespace Zorvik::Core::Runtime::Process {

/// Changes a number at a fixed speed until it is within `epsilon` of the end. The speed must point there.
/// A step that reaches or passes the end stops on it, and the next step finishes.
class LinearInterpolateProcess : public Process {
public:
    using OnTimeUpdate = Handler<float>;

    LinearInterpolateProcess(float start, float end, float speed, float _epsilon)
        : start(start), end(end), Current(start), speed(speed), epsilon(_epsilon)
    {
    }

    void Update(float dt) override;
    void Pause(bool /*isPause*/) override {}
    void OnBegin() override {}
    void OnTerminate() override;

    virtual void TimedUpdate() { TimeUpdateCallback.Invoke(Current); }

    HandlerList<OnTimeUpdate> TimeUpdateCallback;

protected:
    float start;
    float end;

public:
    float Current;

protected:
    float speed;
    float epsilon;
};

/// Moves an object along the world's x, at the y and z that it had at construction, and calls no
/// `TimeUpdateCallback`. It cancels itself once the object is gone.
class TransformMoveXProcess : public LinearInterpolateProcess {
public:
    TransformMoveXProcess(engine::Ref<engine::SceneObject> transform, float start, float end, float speed);

    /// Also turns the speed towards `end`, which the constructor does not.
    void SetInfo(float start, float end);

    /// Starts over from where the object is now.
    void Reset();

    void TimedUpdate() override;

protected:
    engine::Ref<engine::SceneObject> transform;

private:
    engine::Vec3 curPos;
};

} // namespace Zorvik::Core::Runtime::Process
