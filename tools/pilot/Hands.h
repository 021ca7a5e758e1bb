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
    /// Whether a finger on the middle of `control` would reach it now.
    static bool CanReach(engine::SceneObject& control);

    static void Tap(engine::SceneObject& control);
    void Hold(engine::SceneObject& control);
    void LetGo();

    /// Tilts the stick so that the character runs along `direction` in the world, wherever the camera
    /// looks. A length below 1 runs more slowly.
    void Steer(engine::Vec3 direction);

    /// Drags the camera some way towards looking along `direction`. Call it every frame.
    void Aim(engine::Vec3 direction);

    void LiftAll();

private:
    void Drag(engine::Vec2 pixels);

    bool isOnStick = false;
    bool isOnButton = false;
    std::optional<engine::Vec2> onCamera;
};
