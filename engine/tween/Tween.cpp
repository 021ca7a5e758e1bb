/*
 * Builds tweens and hands them to the one TweenRunner. The functions at the end pack a target, an
 * end value and, where a value is driven, a getter and a setter into a TweenState; the runner
 * stores it and gives back a Tween, which is only a slot and a serial. The chained modifiers look
 * the stored state up again and write into it, so they edit a tween that has already been started.
 * That works because the runner does not play a tween in the frame of its birth.
 */
#include "engine/tween/Tween.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

// The fourth number is 0 at both ends, so it stays 0 and adds nothing to the distance that a
// speed-based tween measures.
template <auto Get, auto Set>
Tween TweenPoint(SceneObject& object, Vec3 to, float seconds)
{
    return TweenVector(
        object, [&object] { return Vec4((object.*Get)(), 0); },
        [&object](Vec4 value) { (object.*Set)(Vec3(value)); }, Vec4(to, 0), seconds);
}

// Only x of the vector carries the coordinate; the other three numbers stay 0.
template <auto Get, auto Set>
Tween TweenCoordinate(SceneObject& object, Axis axis, float to, float seconds)
{
    const int index = static_cast<int>(axis);
    const auto set = [&object, index](Vec4 value) {
        // The point is read afresh at each step and only one number replaced, so tweens on the
        // other axes, or code that moves the object meanwhile, keep their effect.
        Vec3 point = (object.*Get)();
        point[index] = value.x;
        (object.*Set)(point);
    };
    return TweenVector(
        object, [&object, index] { return Vec4((object.*Get)()[index], 0, 0, 0); }, set, Vec4(to, 0, 0, 0),
        seconds);
}

// Keeps w last, while the Quat constructor takes it first; whoever turns the vector back has to
// reorder it.
Vec4 AsVector(Quat rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

template <auto Get, auto Set>
Tween TweenRotation(SceneObject& object, Vec3 degrees, float seconds)
{
    // The Rotation kind makes the runner turn along an arc instead of mixing the four numbers one
    // by one.
    return The<TweenRunner>().Start({
        .kind = TweenState::Kind::Rotation,
        .target = object,
        .duration = seconds,
        .to = AsVector(FromEuler(degrees)),
        .get = [&object] { return AsVector((object.*Get)()); },
        .set = [&object](Vec4 v) { (object.*Set)(Quat(v.w, v.x, v.y, v.z)); },
    });
}

} // namespace

TweenState* Tween::State() const
{
    // The runner counts serials from 1, so 0 marks a handle that was never given a tween.
    return serial == 0 ? nullptr : The<TweenRunner>().Find(*this);
}

Tween Tween::WithEase(Ease ease) const
{
    if (TweenState* state = State())
        state->ease = ease;
    return *this;
}

// The delay is waited out once, before the first loop, and not between loops.
Tween Tween::WithDelay(float seconds) const
{
    if (TweenState* state = State())
        state->delay = seconds;
    return *this;
}

// With kForever the tween ends only when killed, unless its duration is 0. A count of 0 shows the
// end of a single loop at once and completes.
Tween Tween::WithLoops(int count, Loop loop) const
{
    if (TweenState* state = State()) {
        state->loopCount = count;
        state->loop = loop;
    }
    return *this;
}

Tween Tween::InRealTime() const
{
    if (TweenState* state = State())
        state->isRealTime = true;
    return *this;
}

Tween Tween::SpeedBased() const
{
    // Only sets a mark: the conversion needs the start value, which Begin reads later.
    if (TweenState* state = State())
        state->isSpeedBased = true;
    return *this;
}

Tween Tween::OnStart(const Entity& owner, std::function<void()> work) const
{
    if (TweenState* state = State())
        state->onStart = {owner, std::move(work)};
    return *this;
}

// A tween holds one such callback, so a second call replaces the first.
Tween Tween::OnComplete(const Entity& owner, std::function<void()> work) const
{
    if (TweenState* state = State())
        state->onComplete = {owner, std::move(work)};
    return *this;
}

// Clearing the target makes Find return null from now on. The slot stays taken until PlayAll
// sweeps it, so a callback may kill tweens while the list is being walked.
void Tween::Kill() const
{
    if (TweenState* state = State())
        state->target = {};
}

Tween TweenVector(const Entity& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                  float seconds)
{
    return The<TweenRunner>().Start(
        {.target = target, .duration = seconds, .to = to, .get = std::move(get), .set = std::move(set)});
}

Tween TweenPosition(SceneObject& object, Vec3 to, float seconds)
{
    return TweenPoint<&Transform::Position, &Transform::SetPosition>(object, to, seconds);
}

Tween TweenPosition(SceneObject& object, Axis axis, float to, float seconds)
{
    return TweenCoordinate<&Transform::Position, &Transform::SetPosition>(object, axis, to, seconds);
}

Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds)
{
    return TweenPoint<&Transform::LocalPosition, &Transform::SetLocalPosition>(object, to, seconds);
}

Tween TweenLocalPosition(SceneObject& object, Axis axis, float to, float seconds)
{
    return TweenCoordinate<&Transform::LocalPosition, &Transform::SetLocalPosition>(object, axis, to,
                                                                                    seconds);
}

Tween TweenScale(SceneObject& object, Vec3 to, float seconds)
{
    return TweenPoint<&Transform::LocalScale, &Transform::SetLocalScale>(object, to, seconds);
}

Tween TweenAngles(SceneObject& object, Vec3 degrees, float seconds)
{
    return TweenRotation<&Transform::Rotation, &Transform::SetRotation>(object, degrees, seconds);
}

Tween TweenLocalAngles(SceneObject& object, Vec3 degrees, float seconds)
{
    return TweenRotation<&Transform::LocalRotation, &Transform::SetLocalRotation>(object, degrees, seconds);
}

Tween Sequence(const Entity& target, std::initializer_list<Tween> steps)
{
    auto& runner = The<TweenRunner>();
    TweenState sequence{.kind = TweenState::Kind::Sequence, .target = target, .ease = Ease::Linear};
    for (const Tween step : steps) {
        // Handles whose tween is gone are skipped. The state is copied before the kill, because a
        // step without a target would not be shown. Steps of 0.5 and 0.25 seconds give a sequence
        // of 0.75.
        if (const TweenState* state = runner.Find(step)) {
            sequence.duration += sequence.steps.emplace_back(*state).duration;
            step.Kill();
        }
    }
    return runner.Start(std::move(sequence));
}

// There is nothing to get or set: the runner lets the duration pass and then runs the completion
// callback. The handle returned can still cancel the call through Kill.
Tween DelayedCall(const Entity& owner, float seconds, std::function<void()> work)
{
    return The<TweenRunner>().Start({.kind = TweenState::Kind::DelayedCall,
                                     .target = owner,
                                     .duration = seconds,
                                     .isRealTime = true,
                                     .onComplete = {owner, std::move(work)}});
}

void KillTweens(const Entity& target)
{
    The<TweenRunner>().KillTweensOf(target);
}

} // namespace engine
