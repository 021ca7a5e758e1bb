/*
 * Follows one finger at a time, ignoring others until it lifts. The press brings the base under
 * it, drags tilt the knob by the way from the pressed point, and the lift undoes both.
 */
#include "engine/canvas/Joystick.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Joystick::Describe(Fields<Joystick>& fields)
{
    fields.Required("base", &Joystick::base);
    fields.Required("knob", &Joystick::knob);
    fields.Optional("reach", &Joystick::reach);
    fields.Optional("deadZone", &Joystick::deadZone);
    fields.Check("a stick's reach must be above 0", [](const Joystick& stick) { return stick.reach > 0; });
}

SceneObject& Joystick::Base() const
{
    return base->Object();
}

Vec2 Joystick::HomeOnScreen() const
{
    // Position() must be up to date, and without the shift the answer stays the same while the
    // stick is held.
    base->LayOut();
    return CanvasToScreen(base->Position() - baseShift);
}

float Joystick::ReachOnScreen() const
{
    return reach * PixelsPerCanvasUnit();
}

void Joystick::OnPointerDown(const PointerEvent& event)
{
    if (finger)
        return;
    finger = event.id;
    pressedAt = event.position;
    ShiftBase((pressedAt - HomeOnScreen()) / PixelsPerCanvasUnit());
}

void Joystick::OnPointerDragged(const PointerEvent& event)
{
    if (finger == event.id)
        Tilt((event.position - pressedAt) / ReachOnScreen());
}

void Joystick::OnPointerUp(const PointerEvent& event)
{
    if (finger != event.id)
        return;
    finger.reset();
    Tilt(Vec2(0));
    ShiftBase(Vec2(0));
}

void Joystick::ShiftBase(Vec2 shift)
{
    // Takes the old shift out first, so shifts replace each other and a zero one leads home.
    base->SetAnchoredPosition(base->AnchoredPosition() - baseShift + Vec3(shift, 0));
    baseShift = {shift, 0};
}

void Joystick::Tilt(Vec2 tilt)
{
    const float length = glm::length(tilt);
    if (length > 1)
        tilt /= length;
    // The dead zone silences only the direction; the knob still moves. With a reach of 70, a tilt
    // of 0.05 shifts it by 3.5.
    direction = length > deadZone ? tilt : Vec2(0);
    knob->SetAnchoredPosition({tilt * reach, 0});
}

} // namespace engine
