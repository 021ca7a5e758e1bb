/*
 * Converts between screen pixels and canvas units and finds the object under a pixel. Both
 * directions use one scale for x and y, so they undo each other as long as the screen keeps its
 * size between the calls. A hit test brings the pixel into canvas units once, then into the own
 * space of one item after another.
 */
#include "engine/canvas/Screen.h"

#include "engine/Engine.h"
#include "engine/canvas/CanvasStack.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/device/Application.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {
namespace {

Vec2 ScreenPixels()
{
    // At least one pixel each way, so that the scale stays above 0 and can be divided by.
    return glm::max(Device().ScreenSize(), Vec2(1));
}

bool Takes(const CanvasItem& item, Vec2 point)
{
    // An object scaled to nothing gives a point that is not a number, and no rectangle contains that.
    const Vec2 local = glm::inverse(item.object->Matrix()) * Vec4(point, 0, 1);
    if (!item.rect.Contains(local))
        return false;
    // A running pointer handler takes the whole rectangle, a running graphic just the points it
    // covers.
    return std::ranges::any_of(item.object->Components(), [local](const auto& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        const bool blocks = graphic && graphic->blocksPointers && graphic->Covers(local);
        return component->IsRunning() && (blocks || dynamic_cast<const PointerHandler*>(component.get()));
    });
}

} // namespace

float PixelsPerCanvasUnit()
{
    // A screen of 1920 by 1440 gives 1.5 and 2; the smaller makes the canvas 1280 by 960 units.
    const Vec2 scale = ScreenPixels() / kReferenceScreen;
    return std::min(scale.x, scale.y);
}

Rect CanvasBounds()
{
    return Rect::Around(Vec2(0), ScreenPixels() / PixelsPerCanvasUnit());
}

Vec2 CanvasToScreen(Vec2 point)
{
    return point * PixelsPerCanvasUnit() + ScreenPixels() / 2.0f;
}

Vec2 ScreenToCanvas(Vec2 pixel)
{
    return (pixel - ScreenPixels() / 2.0f) / PixelsPerCanvasUnit();
}

Rect ScreenRectOf(SceneObject& object)
{
    const Rect rect = LayOut(object);
    const auto corner = [&](Vec2 fraction) { return CanvasToScreen(object.ToWorld({rect.At(fraction), 0})); };

    // Grown corner by corner, because a turned or mirrored object can have its lowest x or y at
    // any of the four.
    Rect bounds{corner({0, 0}), corner({0, 0})};
    for (const Vec2& point : {corner({1, 0}), corner({0, 1}), corner({1, 1})})
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

Ref<SceneObject> PointerTargetAt(Vec2 pixel)
{
    const bool isInForeground = Engine::Current().IsInForeground();
    const Vec2 point = ScreenToCanvas(pixel);
    // Searched from the back, so the last item that takes the point wins. In the background just
    // overlay items count.
    const auto items = The<CanvasStack>().Items();
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (item->takesPointers && (isInForeground || item->isOverlay) && Takes(*item, point))
            return item->object;
    return {};
}

} // namespace engine
