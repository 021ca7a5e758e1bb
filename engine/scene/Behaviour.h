#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Callback.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace engine {

class Collider;

/// A component that takes part in frames, contacts and the application's events. Hooks run by
/// execution order, then in scene order, and only while the behaviour is running.
class Behaviour : public Component {
public:
    int ExecutionOrder() const override { return 0; }

    virtual void OnTriggerEntered(Collider& /*other*/) {}
    virtual void OnTriggerStayed(Collider& /*other*/) {}
    virtual void OnTriggerExited(Collider& /*other*/) {}
    virtual void OnCollided(Collider& /*other*/) {}

    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnForeground() {}
    virtual void OnQuit() {}

    /// Runs `routine` at once up to its first wait. Deactivating the object stops it for good, and on
    /// an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// Calls `work` after `seconds` of real time: also during a pause, also on an inactive object.
    Tween After(float seconds, std::function<void()> work)
    {
        return DelayedCall(*this, seconds, std::move(work));
    }

protected:
    /// Once, before any other frame hook, and after everything active has woken and been enabled.
    virtual void OnFirstFrame() {}

private:
    friend class HookRunner;

    enum FrameHook : unsigned { kPhysicsHook = 1, kFrameHook = 2, kLateHook = 4 };

    // A behaviour that does not override one of these is called for it once and never again.
    virtual void OnPhysicsStep() { wantedHooks &= ~kPhysicsHook; }
    virtual void OnFrame() { wantedHooks &= ~kFrameHook; }
    virtual void OnLateFrame() { wantedHooks &= ~kLateHook; }

    void JoinFrames() final;
    void LeaveScene() final { StopRoutines(); }

    unsigned wantedHooks = kPhysicsHook | kFrameHook | kLateHook;
    unsigned listedHooks = 0;
    bool hadFirstFrame = false;
    bool hasRoutines = false;
};

/// Runs `call` on each running component of `object` that is a `T` (a class or an interface).
template <class T, class Call>
void Notify(SceneObject& object, Call call)
{
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (auto* listener = dynamic_cast<T*>(&component); listener && component.IsRunning())
            Guarded(&component, [&] { call(*listener); });
    }
}

} // namespace engine
