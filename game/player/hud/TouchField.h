#pragma once

#include "engine/canvas/PointerHandler.h"
#include "engine/scene/Behaviour.h"

/// The part of the screen on which a finger drags the camera.
class TouchField final : public engine::Behaviour, public engine::PointerHandler {
public:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    engine::Vec2 TouchDist{0}; ///< This frame's drag in pixels; upwards is negative.
    engine::Vec2 PointerOld{0};
    int PointerId = 0;
    bool Pressed = false;

private:
    void OnFrame() override;

    /// The drag from `PointerOld` to `position`, which becomes the new `PointerOld`.
    engine::Vec2 DragTo(engine::Vec2 position);

    engine::Vec2 unsent{0}; ///< What the finger moved in the frame in which it lifted.
};
