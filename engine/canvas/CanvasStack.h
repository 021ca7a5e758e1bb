#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"

#include <span>
#include <vector>

namespace engine {

class Canvas;
class SceneObject;

/// An active object of a running canvas, with all that it inherits from the objects above it.
struct CanvasItem {
    SceneObject* object = nullptr;
    Rect rect;
    int sortingOrder = 0;
    int sequence = 0; ///< Its place in scene order.
    bool inWorld = false;
    bool isOverlay = false;
    bool takesPointers = false;
    float alpha = 1;

    // A pressed button's look: a point of the world is drawn at `point * zoom + shift`.
    float brightness = 1;
    float zoom = 1;
    Vec3 shift{0};
};

/// The running canvases, flattened into the order in which their objects lie on each other.
class CanvasStack {
public:
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// Lays every canvas out and lists its objects from the bottom up. Valid until the next call.
    std::span<const CanvasItem> Items();

private:
    void Visit(SceneObject& object, CanvasItem item);

    std::vector<Canvas*> canvases; ///< In order of creation.
    std::vector<CanvasItem> items;
};

} // namespace engine
