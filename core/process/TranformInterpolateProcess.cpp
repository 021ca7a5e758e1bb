/*
 * Places the object by the share of the path covered so far and ends when that share reaches 1.
 */
#include "core/process/TranformInterpolateProcess.h"

namespace Zorvik::Core::Runtime::Process {

void TranformInterpolateProcess::SetInfo(engine::Ref<engine::SceneObject> _transform,
                                         engine::Vec3 _startPosition, engine::Vec3 _endPosition, float _speed)
{
    movetransform = _transform;
    startPos = _startPosition;
    endPos = _endPosition;
    speed = _speed;
    journeyLength = glm::distance(startPos, endPos);
    timer = 0;
}

void TranformInterpolateProcess::Update(float dt)
{
    if (!movetransform)
        return Cancel();
    timer += dt;
    distCovered = timer * speed;
    // Two equal points would divide by zero; they count as arrived on the first step instead.
    fracJourney = journeyLength > 0 ? distCovered / journeyLength : 1;
    // A path of 10 at speed 4 gives 1.2 after 3 seconds, held to the end point.
    movetransform->SetPosition(startPos + (endPos - startPos) * std::clamp(fracJourney, 0.0f, 1.0f));
    if (fracJourney >= 1)
        Terminate();
}

} // namespace Zorvik::Core::Runtime::Process
