#include "game/player/hud/TouchField.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

void TouchField::OnPointerDown(const engine::PointerEvent& event)
{
    Pressed = true;
    PointerId = event.id;
    PointerOld = event.position;
}

void TouchField::OnFrame()
{
    if (!Pressed) {
        TouchDist = engine::Vec2(0);
        return;
    }

    // By identifier: a finger's place in the touch list shifts when an earlier one lifts.
    const auto& input = engine::The<engine::Input>();
    const engine::Vec2 position = input.TouchPosition(PointerId).value_or(input.MousePosition());
    TouchDist = {position.x - PointerOld.x, PointerOld.y - position.y};
    PointerOld = position;
}
