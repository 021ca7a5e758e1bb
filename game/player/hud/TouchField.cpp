#include "game/player/hud/TouchField.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

#include <utility>

void TouchField::OnPointerDown(const engine::PointerEvent& event)
{
    Pressed = true;
    PointerId = event.id;
    PointerOld = event.position;
}

void TouchField::OnPointerUp(const engine::PointerEvent& event)
{
    // A finger may move and lift within one frame, or come down, move and lift: that motion still turns.
    Pressed = false;
    unsent = DragTo(event.position);
}

engine::Vec2 TouchField::DragTo(engine::Vec2 position)
{
    const engine::Vec2 drag{position.x - PointerOld.x, PointerOld.y - position.y};
    PointerOld = position;
    return drag;
}

void TouchField::OnFrame()
{
    TouchDist = std::exchange(unsent, engine::Vec2(0));
    if (!Pressed)
        return;

    // By identifier: a finger's place in the touch list shifts when an earlier one lifts.
    const auto& input = engine::The<engine::Input>();
    TouchDist += DragTo(input.TouchPosition(PointerId).value_or(input.MousePosition()));
}
