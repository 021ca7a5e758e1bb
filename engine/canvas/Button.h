#pragma once

#include "engine/canvas/PointerHandler.h"
#include "engine/data/BoundEvent.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

/// A control that shrinks and darkens, with all below it, while a finger holds it.
class Button final : public Component, public PointerHandler {
public:
    BoundEvent onClick; ///< After `onRelease`, when the finger is lifted over the button.
    BoundEvent onPress;
    BoundEvent onRelease;

    static void Describe(Fields<Button>& fields);

    /// How far the button looks pushed in: 0 at rest, 1 held, and briefly below 0 as it springs back.
    float Depth() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    std::optional<int> finger;
    std::optional<double> releasedAt;
};

} // namespace engine
