#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"

#include <span>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class ClearOfControls;
class SceneObject;

/// An active object of a running canvas, with all that it inherits from the objects above it.
struct CanvasItem {
    SceneObject* object = nullptr;
    Rect rect;
    float distance = 0; ///< From the camera to its canvas in the world.
    int sortingOrder = 0;
    int sequence = 0; ///< Its place in scene order.
    bool isOverlay = false;
    bool takesPointers = false;
    float alpha = 1;

    // A pressed button's look: a point of the world is drawn at `point * zoom + shift`.
    float brightness = 1;
    float zoom = 1;
    Vec3 shift{0};

    /// Taken to a point of the world before the rest: a speech bubble is turned about its middle to lie
    /// square to the lens, so that its words read the right way round from any side, and drawn nearer to the
    /// lens and as much smaller, so that what passes close behind its middle cannot cut through it.
    Mat4 turn{1};
};

/// The running canvases, flattened into the order in which their objects lie on each other.
class CanvasStack {
public:
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// A sign, whose board gives way to the controls with its words, or by itself where it has none.
    void Add(ClearOfControls& sign);
    void Remove(ClearOfControls& sign);

    /// Lays out the canvases on the screen and lists their objects from the bottom up.
    /// Valid until the next call of either.
    std::span<const CanvasItem> Items();

    /// The same for the canvases in the world that `camera` sees, the farthest first. One that is too
    /// small to make out fades away, as does one so close that it would fill much of the view, and one that
    /// does not keep in view where it comes up to a control of the screen. Signs without words learn here
    /// how far they give way by themselves.
    std::span<const CanvasItem> ItemsSeenBy(const Camera& camera);

    /// Every canvas that is switched on, running or not, in order of creation.
    std::span<Canvas* const> Canvases() const { return canvases; }

private:
    void Visit(SceneObject& object, CanvasItem item);
    std::span<const CanvasItem> Sorted();

    /// The pixels that the buttons and sticks of the screen's canvases take, with room round them: all
    /// that takes a finger, and only what is drawn of them.
    void FindControls();

    std::vector<Canvas*> canvases; ///< In order of creation.
    std::vector<ClearOfControls*> signs;
    std::vector<CanvasItem> items;
    std::vector<Rect> controls;
    std::vector<Rect> faces;
};

} // namespace engine
