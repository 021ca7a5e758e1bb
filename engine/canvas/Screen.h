#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"

// Where things are on the screen. Canvases measure in units, of which the screen is always at least
// 1280 wide and 720 high. The world position of an object on a screen canvas is in those units, from
// the middle of the screen.

namespace engine {

class SceneObject;

inline constexpr Vec2 kReferenceScreen{1280, 720};

float PixelsPerCanvasUnit();

/// The whole screen in canvas units.
Rect CanvasBounds();

Vec2 CanvasToScreen(Vec2 point);
Vec2 ScreenToCanvas(Vec2 pixel);

/// The pixels that the rectangle of an object of a screen canvas spans.
Rect ScreenRectOf(SceneObject& object);

/// The object that would take a finger at `pixel`, or keep it from those beneath, or none.
Ref<SceneObject> PointerTargetAt(Vec2 pixel);

} // namespace engine
