#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <initializer_list>

namespace engine {

class SceneObject;
struct TweenState;

enum class Loop {
    Restart,
    Yoyo,        ///< Every second loop plays backwards.
    Incremental, ///< Every loop adds the first one's change again.
};

inline constexpr int kForever = -1;

/// Names a running tween; an empty or outdated handle is harmless. A tween belongs to its target and
/// ends with it. It runs on game time with the out-quad ease unless told otherwise, and takes its start
/// value when it starts playing, after its delay.
class Tween {
public:
    Tween() = default;

    Tween WithEase(Ease ease) const;
    Tween WithDelay(float seconds) const;
    Tween WithLoops(int count, Loop loop = Loop::Restart) const;
    Tween InRealTime() const;

    /// Takes the number given as the duration for a speed, in units a second.
    Tween SpeedBased() const;

    Tween OnStart(const Entity& owner, std::function<void()> work) const;
    Tween OnComplete(const Entity& owner, std::function<void()> work) const;

    bool IsActive() const { return State() != nullptr; }

    /// Ends the tween where it stands, without its completion callback.
    void Kill() const;

private:
    friend class TweenRunner;

    Tween(std::size_t slot, std::uint64_t serial) : slot(slot), serial(serial) {}
    TweenState* State() const;

    std::size_t slot = 0;
    std::uint64_t serial = 0;
};

/// Drives any value of up to four numbers. `get` and `set` are never called once `target` is gone.
Tween TweenVector(const Entity& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                  float seconds);

/// Drives one number of `target` through a getter and a setter, given as member pointers.
template <auto Getter, auto Setter, class Target>
Tween TweenNumber(Target& target, float to, float seconds)
{
    return TweenVector(
        target, [&target] { return Vec4((target.*Getter)(), 0, 0, 0); },
        [&target](Vec4 value) { (target.*Setter)(value.x); }, Vec4(to, 0, 0, 0), seconds);
}

Tween TweenPosition(SceneObject& object, Vec3 to, float seconds);
Tween TweenPosition(SceneObject& object, Axis axis, float to, float seconds);
Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds);
Tween TweenLocalPosition(SceneObject& object, Axis axis, float to, float seconds);
Tween TweenScale(SceneObject& object, Vec3 to, float seconds);

/// These two turn by the shortest way.
Tween TweenAngles(SceneObject& object, Vec3 degrees, float seconds);
Tween TweenLocalAngles(SceneObject& object, Vec3 degrees, float seconds);

/// Plays newly made tweens one after another, as one tween of `target`. Of each step only its change,
/// duration and ease count.
Tween Sequence(const Entity& target, std::initializer_list<Tween> steps);

/// Calls `work` after `seconds` of real time, unless `owner` is gone by then.
Tween DelayedCall(const Entity& owner, float seconds, std::function<void()> work);

/// Kills the tweens of `target`. Its delayed calls are spared.
void KillTweens(const Entity& target);

} // namespace engine
