#pragma once

#include "engine/canvas/PointerHandler.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class RectTransform;

/// The on-screen stick. Its base jumps under a finger that comes down anywhere in its rectangle, and
/// goes home when the finger lifts.
class Joystick final : public Component, public PointerHandler {
public:
    static void Describe(Fields<Joystick>& fields);

    /// x sideways and y forward, at most 1 long; zero while no finger holds the stick.
    Vec2 Direction() const { return direction; }

    /// Where the stick rests, and how far from its centre a finger tilts it fully, both in pixels.
    Vec2 HomeOnScreen() const;
    float ReachOnScreen() const;

    bool IsHeld() const { return finger.has_value(); }

    /// What is drawn of it, where it stands now, as against the whole area that a finger may start in.
    SceneObject& Base() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDragged(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void ShiftBase(Vec2 shift);
    void Tilt(Vec2 tilt);

    Ref<RectTransform> base;
    Ref<RectTransform> knob;
    float reach = 70;
    float deadZone = 0.1f; ///< As a fraction of the reach.

    std::optional<int> finger;
    Vec2 pressedAt{0};
    Vec3 baseShift{0};
    Vec2 direction{0};
};

} // namespace engine
