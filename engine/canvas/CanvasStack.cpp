#include "engine/canvas/CanvasStack.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kPressedShrink = 0.07f;
constexpr float kPressedDimming = 0.14f;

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
    item.inWorld |= canvas.inWorld;
    item.isOverlay |= canvas.isOverlay;
    item.takesPointers = !item.inWorld && FindRunning<Raycaster>(canvas.Object());
}

void Press(float depth, CanvasItem& item)
{
    const float zoom = 1 - kPressedShrink * depth;
    item.shift += item.object->ToWorld({item.rect.Centre(), 0}) * (1 - zoom) * item.zoom;
    item.zoom *= zoom;
    item.brightness *= 1 - kPressedDimming * std::max(depth, 0.0f);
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
    for (Canvas* canvas : canvases) {
        if (canvas->Outer())
            continue;
        const Ref<SceneObject> parent = canvas->Object().Parent();
        Visit(canvas->Object(), {.rect = parent ? LayOut(*parent) : CanvasBounds()});
    }
    std::ranges::sort(items, {},
                      [](const CanvasItem& item) { return std::pair(item.sortingOrder, item.sequence); });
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
