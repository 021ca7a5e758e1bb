/*
 * Works out a vector between two values from the portion of time gone, bent by a curve if there is
 * one, and writes it to an object's position or scale. The base step only stores the result in
 * `curVector3`; the derived steps check their object, run the base step and then apply what it
 * stored. Nothing is written during the delay, so the object keeps its own place or scale until
 * then.
 */
#include "core/process/Vector3InterpolateProcess.h"

namespace Zorvik::Core::Runtime::Process {

using engine::Vec3;

void Vector3InterpolateProcess::SetInfo(Vec3 _fromVector3, Vec3 _toVector3, float _duration, float _delay,
                                        std::optional<engine::Curve> _easeCurve,
                                        engine::Callback<> _onCompletedAction)
{
    fromVector3 = _fromVector3;
    toVector3 = _toVector3;
    easeCurve = std::move(_easeCurve);
    SetTiming(_duration, _delay, std::move(_onCompletedAction));
}

void Vector3InterpolateProcess::TimeUpdated()
{
    // The curve also decides where the process ends: from 0 to 10, a curve that gives 0.9 at 1
    // stops at 9.
    const float portion = easeCurve ? easeCurve->At(TimePortion()) : TimePortion();
    curVector3 = fromVector3 + (toVector3 - fromVector3) * portion;
}

void TransformInterpolateProcess::SetInfo(engine::Ref<engine::SceneObject> _transform, Vec3 _fromPos,
                                          Vec3 _toPos, float _duration, bool _isWorldInterpolate,
                                          float _delay, std::optional<engine::Curve> _easeCurve,
                                          engine::Callback<> _onCompletedAction)
{
    // Picks the base overload, which the header's using-declaration keeps from being hidden by
    // this one.
    SetInfo(_fromPos, _toPos, _duration, _delay, std::move(_easeCurve), std::move(_onCompletedAction));
    transform = _transform;
    isWorldInterpolate = _isWorldInterpolate;
}

void TransformInterpolateProcess::TimeUpdated()
{
    if (!transform)
        return Cancel();
    Vector3InterpolateProcess::TimeUpdated();
    // The flag decides how both end points are read, so they must be given in the matching space.
    if (isWorldInterpolate)
        transform->SetPosition(curVector3);
    else
        transform->SetLocalPosition(curVector3);
}

void TransformScaleProcess::SetInfo(engine::Ref<engine::SceneObject> _transform, Vec3 _fromScale,
                                    Vec3 _toScale, float _duration, float _delay,
                                    std::optional<engine::Curve> _easeCurve,
                                    engine::Callback<> _onCompletedAction)
{
    SetInfo(_fromScale, _toScale, _duration, _delay, std::move(_easeCurve), std::move(_onCompletedAction));
    transform = _transform;
}

void TransformScaleProcess::TimeUpdated()
{
    if (!transform)
        return Cancel();
    Vector3InterpolateProcess::TimeUpdated();
    transform->SetLocalScale(curVector3);
}

} // namespace Zorvik::Core::Runtime::Process
