#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Turn.h"

namespace engine {

/// Runs the frame hooks. It lists only running behaviours that override them, so the rest cost nothing.
class HookRunner {
public:
    /// Called whenever a behaviour is enabled. One that has stopped running drops out by itself.
    void Join(Behaviour& behaviour);

    void RunFirstFrames();
    void RunPhysicsStep() { Run(physicsStep); }
    void RunFrame() { Run(frame); }
    void RunLateFrame() { Run(lateFrame); }

    /// For the application's rare events: visits every running behaviour.
    static void RunOnAll(const std::function<void(Behaviour&)>& hook);

private:
    using Turns = std::vector<Turn<Behaviour>>;

    struct List {
        unsigned bit;
        void (Behaviour::*hook)();
        Turns members;
        Turns joining;
    };

    static void Run(List& list);

    Turns awaitingFirstFrame;
    Turns starting;
    List physicsStep{Behaviour::kPhysicsHook, &Behaviour::OnPhysicsStep};
    List frame{Behaviour::kFrameHook, &Behaviour::OnFrame};
    List lateFrame{Behaviour::kLateHook, &Behaviour::OnLateFrame};
};

} // namespace engine
