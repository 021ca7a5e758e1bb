#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

#include <optional>

namespace engine {
class SceneObject;
}

/// Scripted fingers on the screen: one for the stick, one for the camera and others for buttons. What
/// they do takes effect in the next frame.
class Hands {
public:
    virtual ~Hands() = default;

    /// Whether a finger on the middle of `control` would reach it now.
    static bool CanReach(engine::SceneObject& control);

    static void Tap(engine::SceneObject& control);

    /// A tap on a control of play, such as the jump button.
    virtual void Press(engine::SceneObject& control) { Tap(control); }

    void Hold(engine::SceneObject& control);
    void LetGo();

    /// Tilts the stick so that the character runs along `direction` in the world, wherever the camera
    /// looks. A length below 1 runs more slowly.
    virtual void Steer(engine::Vec3 direction);

    /// Drags the camera some way towards looking along `direction`. Call it every frame. Gives the direction
    /// that it really aims at.
    virtual engine::Vec3 Aim(engine::Vec3 direction);

    /// The same, for looking the way the character runs, where near enough will do.
    virtual engine::Vec3 Look(engine::Vec3 direction) { return Aim(direction); }

    virtual void LiftAll();

    /// How far the steering that is decided but not yet done will still take a character of this speed.
    virtual engine::Vec3 StillToCome(float /*speed*/) const { return engine::Vec3(0); }

    /// Seconds to let pass after a trap has come where it was awaited.
    virtual float Hesitation() { return 0; }

    /// Runs before each frame of play.
    virtual void BeforeFrame() {}

    /// Moves the camera finger by `pixels`, within a patch of the screen that holds no control: it comes down
    /// there first, and lifts to start again once it has strayed too far.
    void Drag(engine::Vec2 pixels);
    void LiftCamera();

protected:
    /// The angles, in degrees, that turn the camera to look along `direction`.
    static engine::Vec2 TurnTowards(engine::Vec3 direction);

private:
    bool isOnStick = false;
    bool isOnButton = false;
    std::optional<engine::Vec2> onCamera;
};
