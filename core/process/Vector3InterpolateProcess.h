#pragma once

#include "core/process/DelayedProcess.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Curve.h"

#include <optional>

namespace Zorvik::Core::Runtime::Process {

/// Takes a vector from one value to another. A curve that leaves 0 to 1 carries it beyond them.
class Vector3InterpolateProcess : public DelayedProcess {
public:
    virtual void SetInfo(engine::Vec3 _fromVector3, engine::Vec3 _toVector3, float _duration, float _delay,
                         std::optional<engine::Curve> _easeCurve, engine::Callback<> _onCompletedAction);

    void TimeUpdated() override;

protected:
    engine::Vec3 fromVector3{0};
    engine::Vec3 toVector3{0};
    std::optional<engine::Curve> easeCurve; ///< None is an even pace.
    engine::Vec3 curVector3{0};
};

/// Moves an object in a given time. It cancels itself once the object is gone.
class TransformInterpolateProcess : public Vector3InterpolateProcess {
public:
    using Vector3InterpolateProcess::SetInfo;
    void SetInfo(engine::Ref<engine::SceneObject> _transform, engine::Vec3 _fromPos, engine::Vec3 _toPos,
                 float _duration, bool _isWorldInterpolate, float _delay,
                 std::optional<engine::Curve> _easeCurve, engine::Callback<> _onCompletedAction);

    void TimeUpdated() override;

protected:
    engine::Ref<engine::SceneObject> transform;

private:
    bool isWorldInterpolate = false;
};

/// Scales an object in a given time. It cancels itself once the object is gone.
class TransformScaleProcess : public Vector3InterpolateProcess {
public:
    using Vector3InterpolateProcess::SetInfo;
    void SetInfo(engine::Ref<engine::SceneObject> _transform, engine::Vec3 _fromScale, engine::Vec3 _toScale,
                 float _duration, float _delay, std::optional<engine::Curve> _easeCurve,
                 engine::Callback<> _onCompletedAction);

    void TimeUpdated() override;

protected:
    engine::Ref<engine::SceneObject> transform;
};

} // namespace Zorvik::Core::Runtime::Process
