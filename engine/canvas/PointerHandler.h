#pragma once

#include "engine/math/Math.h"

namespace engine {

/// The identifier of the finger that the direction keys put on the stick.
inline constexpr int kKeyPointer = -1;

struct PointerEvent {
    int id = 0;           ///< The finger's identifier in the touch list.
    Vec2 position{0};     ///< In pixels from the bottom left of the screen.
    bool isClick = false; ///< The finger was lifted over the object on which it came down.
};

/// Lets a component take the pointers that come down in its object's rectangle; no graphic is needed.
/// Every down is followed by exactly one up, which comes early if the object or its canvas goes off.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerDragged(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}

protected:
    ~PointerHandler() = default;
};

} // namespace engine
