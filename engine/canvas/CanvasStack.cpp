#include "engine/canvas/CanvasStack.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

constexpr float kPressedShrink = 0.07f;
constexpr float kPressedDimming = 0.14f;

// Between these two parts of the screen's height, a canvas in the world fades in.
constexpr float kInvisibleSpan = 0.02f;
constexpr float kLegibleSpan = 0.04f;

/// Graphics may hang over their canvas's rectangle, and it is seen at a slant in the screen's corners.
constexpr float kViewMargin = 2;

/// `Find` for a final class, without the cost of a cast for each component.
template <class T>
T* FindExact(const SceneObject& object)
{
    for (const auto& component : object.Components())
        if (const Component& each = *component; &typeid(each) == &typeid(T))
            return static_cast<T*>(component.get());
    return nullptr;
}

template <class T>
T* FindRunning(const SceneObject& object)
{
    T* found = FindExact<T>(object);
    return found && found->IsRunning() ? found : nullptr;
}

void Enter(const Canvas& canvas, CanvasItem& item)
{
    item.sortingOrder = canvas.sortingOrder.value_or(item.sortingOrder);
    item.isOverlay |= canvas.isOverlay;
    item.takesPointers = FindRunning<Raycaster>(canvas.Object()) != nullptr;
}

void Press(float depth, CanvasItem& item)
{
    const float zoom = 1 - kPressedShrink * depth;
    item.shift += item.object->ToWorld({item.rect.Centre(), 0}) * (1 - zoom) * item.zoom;
    item.zoom *= zoom;
    item.brightness *= 1 - kPressedDimming * std::max(depth, 0.0f);
}

Rect RectAround(const Canvas& canvas)
{
    const Ref<SceneObject> parent = canvas.Object().Parent();
    return parent ? LayOut(*parent) : CanvasBounds();
}

/// From 0 for a canvas in the world that is out of view or a mere speck, to 1.
float Visibility(const Canvas& canvas, const Camera& camera)
{
    const SceneObject& object = canvas.Object();
    const auto* transform = FindExact<RectTransform>(object);
    const bool hasSize = transform && transform->SizeDelta().x > 0;
    const float span =
        glm::length((hasSize ? transform->SizeDelta() : kReferenceScreen) * Vec2(object.Scale()));
    const float reach = span / 2 * kViewMargin;

    const Vec3 seen = glm::conjugate(camera.Object().Rotation()) * (object.Position() - camera.Position());
    const Vec2 view = camera.HalfSizeAt(std::max(seen.z, camera.nearClip));
    if (seen.z < -reach || glm::any(glm::greaterThan(glm::abs(Vec2(seen)), view + reach)))
        return 0;
    return glm::smoothstep(kInvisibleSpan, kLegibleSpan, span / (2 * view.y));
}

} // namespace

void CanvasStack::Add(Canvas& canvas)
{
    canvases.insert(std::ranges::upper_bound(canvases, canvas.Id(), {}, &Canvas::Id), &canvas);
}

void CanvasStack::Remove(Canvas& canvas)
{
    std::erase(canvases, &canvas);
}

std::span<const CanvasItem> CanvasStack::Items()
{
    items.clear();
    for (Canvas* canvas : canvases)
        if (!canvas->inWorld && !canvas->Outer())
            Visit(canvas->Object(), {.rect = RectAround(*canvas)});
    return Sorted();
}

std::span<const CanvasItem> CanvasStack::ItemsSeenBy(const Camera& camera)
{
    items.clear();
    for (Canvas* canvas : canvases) {
        const float visibility = canvas->inWorld ? Visibility(*canvas, camera) : 0;
        if (visibility > 0 && !canvas->Outer())
            Visit(canvas->Object(), {.rect = RectAround(*canvas),
                                     .distance = glm::distance(canvas->Position(), camera.Position()),
                                     .alpha = visibility});
    }
    return Sorted();
}

std::span<const CanvasItem> CanvasStack::Sorted()
{
    std::ranges::sort(items, {}, [](const CanvasItem& item) {
        return std::tuple(-item.distance, item.sortingOrder, item.sequence);
    });
    return items;
}

void CanvasStack::Visit(SceneObject& object, CanvasItem item)
{
    if (const auto* canvas = FindExact<Canvas>(object)) {
        if (!canvas->IsRunning())
            return;
        Enter(*canvas, item);
    }

    item.object = &object;
    item.sequence = static_cast<int>(items.size());
    if (auto* transform = FindExact<RectTransform>(object))
        item.rect = transform->PlaceIn(item.rect);
    if (auto* layout = FindRunning<LayoutGroup>(object))
        layout->Arrange(item.rect);
    if (const auto* group = FindRunning<CanvasGroup>(object))
        item.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    if (const auto* button = FindRunning<Button>(object))
        Press(button->Depth(), item);
    items.push_back(item);

    for (const auto& child : object.Children())
        if (child->IsSwitchedOn())
            Visit(*child, item);
}

} // namespace engine
