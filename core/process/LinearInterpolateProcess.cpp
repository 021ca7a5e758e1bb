#include "core/process/LinearInterpolateProcess.h"

#include <cmath>

namespace Zorvik::Core::Runtime::Process {
namespace {

constexpr float kArrivalDistance = 0.2f;

} // namespace

void LinearInterpolateProcess::Update(float dt)
{
    if (std::abs(Current - end) > epsilon) {
        // A step that would carry the value past the end stops on it, so that a long frame or a fast
        // speed cannot leave the value running away.
        const float next = Current + speed * dt;
        Current = (Current < end ? next >= end : next <= end) ? end : next;
        TimedUpdate();
    } else {
        Terminate();
    }
}

void LinearInterpolateProcess::OnTerminate()
{
    Current = end;
    TimedUpdate();
}

TransformMoveXProcess::TransformMoveXProcess(engine::Ref<engine::SceneObject> transform, float start,
                                             float end, float speed)
    : LinearInterpolateProcess(start, end, speed, kArrivalDistance), transform(transform),
      curPos(transform->Position())
{
}

void TransformMoveXProcess::SetInfo(float start, float end)
{
    this->start = Current = start;
    this->end = end;
    speed = start > end ? -std::abs(speed) : std::abs(speed);
}

void TransformMoveXProcess::Reset()
{
    start = Current = transform->Position().x;
}

void TransformMoveXProcess::TimedUpdate()
{
    if (!transform)
        return Cancel();
    curPos.x = Current;
    transform->SetPosition(curPos);
}

} // namespace Zorvik::Core::Runtime::Process
