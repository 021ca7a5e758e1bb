#pragma once

#include "core/process/Process.h"
#include "engine/scene/SceneObject.h"

namespace Zorvik::Core::Runtime::Process {

/// Moves an object between two points of the world at a given speed, where `TransformInterpolateProcess`
/// takes a given time. It cancels itself once the object is gone.
class TranformInterpolateProcess : public Process {
public:
    /// The speed must be above 0. Only this rewinds the process.
    void SetInfo(engine::Ref<engine::SceneObject> _transform, engine::Vec3 _startPosition,
                 engine::Vec3 _endPosition, float _speed);

    void Update(float dt) override;
    void Pause(bool /*isPause*/) override {}
    void OnBegin() override {}
    void OnTerminate() override {}

private:
    engine::Ref<engine::SceneObject> movetransform;
    engine::Vec3 startPos{0};
    engine::Vec3 endPos{0};
    float speed = 0;
    float timer = 0;
    float journeyLength = 0;
    float distCovered = 0;
    float fracJourney = 0;

public:
    engine::Vec3 CurrentPosition{0}; ///< For the owner's use: the process never writes it.
};

} // namespace Zorvik::Core::Runtime::Process
