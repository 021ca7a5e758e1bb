/*
 * Turns the frame's touch changes into calls on pointer handlers. Press opens a hold for each
 * running handler of the object under a finger, Drag passes movement to the holds of that finger,
 * and Release closes them. Route first ends the holds whose handler is gone or hidden, then takes
 * the changes in order, and steers with the keys last, through the same three methods.
 */
#include "engine/canvas/PointerRouter.h"

#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasStack.h"
#include "engine/canvas/Joystick.h"
#include "engine/canvas/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Callback.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {
namespace {

void Tell(Ref<Component> component, void (PointerHandler::*hook)(const PointerEvent&), PointerEvent event)
{
    // The cast of a null component is null too, so a handler that is gone is not called.
    if (auto* handler = dynamic_cast<PointerHandler*>(component.Get()))
        Guarded(component.Get(), [&] { (handler->*hook)(event); });
}

bool IsShown(const Component& component)
{
    // Each canvas outwards from the component has to run, not just the nearest.
    for (Ref<Canvas> canvas = component.Object().FindAbove<Canvas>(); canvas; canvas = canvas->Outer())
        if (!canvas->IsRunning())
            return false;
    return component.IsRunning();
}

/// A stick that no finger holds and nothing covers, or none.
Ref<Joystick> FindFreeStick()
{
    Ref<Joystick> stick;
    // Goes through all the items, so the last stick found wins.
    for (const CanvasItem& item : The<CanvasStack>().Items())
        if (const Ref<Joystick> found = item.object->Find<Joystick>())
            stick = found;
    if (!stick || stick->IsHeld() || PointerTargetAt(stick->HomeOnScreen()).Get() != &stick->Object())
        return {};
    return stick;
}

} // namespace

PointerRouter::PointerRouter(Engine& engine) : input(engine.Get<Input>())
{
    // The callback keeps `this`, so the router must stay where it is for as long as the engine may
    // run it.
    engine.On(Phase::Input, [this] { Route(); });
}

void PointerRouter::Route()
{
    // Names no object, so these early lifts are not clicks.
    Release([](const Hold& hold) { return !hold.handler || !IsShown(*hold.handler); });

    for (const auto& [kind, touch] : input.Changes()) {
        const auto isThisFinger = [id = touch.id](const Hold& hold) { return hold.latest.id == id; };
        switch (kind) {
        case TouchChange::Kind::Down:
            // A finger that comes down on nothing gets no hold, so its later moves and its lift
            // reach nobody.
            if (const Ref<SceneObject> target = PointerTargetAt(touch.position))
                Press(*target, {touch.id, touch.position});
            break;
        case TouchChange::Kind::Move: Drag({touch.id, touch.position}); break;
        case TouchChange::Kind::Up: Release(isThisFinger, PointerTargetAt(touch.position)); break;
        case TouchChange::Kind::Cancel: Release(isThisFinger); break;
        }
    }
    SteerWithKeys();
}

void PointerRouter::SteerWithKeys()
{
    const Vec2 direction = input.KeyDirection();
    // Also taken when the stick has gone or was let go while keys are still down; the keys then
    // look for a free stick anew.
    if (direction == Vec2(0) || !keyStick || !keyStick->IsHeld()) {
        Release([](const Hold& hold) { return hold.latest.id == kKeyPointer; });
        keyStick = direction == Vec2(0) ? Ref<Joystick>() : FindFreeStick();
        if (keyStick) {
            keyOrigin = keyStick->HomeOnScreen();
            // Pressing exactly at home leaves the base where it is.
            Press(keyStick->Object(), {kKeyPointer, keyOrigin});
        }
    }
    // A direction of length 1 ends up one reach from the origin, which is a full tilt. Drag drops
    // repeats, so keys held steadily send nothing more.
    if (keyStick)
        Drag({kKeyPointer, keyOrigin + direction * keyStick->ReachOnScreen()});
}

void PointerRouter::Press(SceneObject& target, const PointerEvent& event)
{
    // By index, since a handler may add components.
    for (std::size_t i = 0; i < target.Components().size(); ++i) {
        Component& component = *target.Components()[i];
        if (component.IsRunning() && dynamic_cast<PointerHandler*>(&component)) {
            // Stored before the handler is told, so the hold already exists while it runs.
            holds.push_back({component, event});
            Tell(component, &PointerHandler::OnPointerDown, event);
        }
    }
}

void PointerRouter::Drag(const PointerEvent& event)
{
    for (Hold& hold : holds)
        if (hold.latest.id == event.id && hold.latest.position != event.position) {
            hold.latest = event;
            Tell(hold.handler, &PointerHandler::OnPointerDragged, event);
        }
}

template <class Predicate>
void PointerRouter::Release(Predicate ends, Ref<SceneObject> over)
{
    for (auto hold = holds.begin(); (hold = std::find_if(hold, holds.end(), ends)) != holds.end();) {
        // Copied out and erased before the handler is told, so the same hold is not ended twice.
        auto [handler, event] = *hold;
        hold = holds.erase(hold);
        // With `over` empty this compares with null and is false.
        event.isClick = handler && &handler->Object() == over.Get();
        Tell(handler, &PointerHandler::OnPointerUp, event);
    }
}

} // namespace engine
