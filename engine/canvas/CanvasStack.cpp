#include "engine/canvas/CanvasStack.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ClearOfControls.h"
#include "engine/canvas/Joystick.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/device/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

namespace engine {
namespace {

constexpr float kPressedShrink = 0.07f;
constexpr float kPressedDimming = 0.14f;

// Between these two parts of the screen's height, a canvas in the world fades in.
constexpr float kInvisibleSpan = 0.02f;
constexpr float kLegibleSpan = 0.04f;

// And between these, as the camera comes close, its height fades it out again, before it hides the view.
constexpr float kCrowdingHeight = 0.2f;
constexpr float kOverbearingHeight = 0.32f;

/// What a canvas that keeps in view leaves free at the screen's edges and round the controls, as a part of
/// the screen's height, and how far it may be moved, as a part of its own size.
constexpr float kViewInset = 0.02f;
constexpr float kFurthestMove = 0.5f;

/// Over this part of the screen's height, a canvas in the world that is not moved into view fades out as it
/// comes up to the room round a control, so that none of it is left under one.
constexpr float kClearingSpan = 0.05f;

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

/// A canvas in the world is seen looking along its forward axis, so from aside its words would read askew,
/// and from behind backwards. Words that go with something are turned about their middle to lie square to the
/// lens.
Mat4 SquareToTheLens(const Camera& camera, SceneObject& canvas)
{
    const Vec3 middle = canvas.ToWorld({LayOut(canvas).Centre(), 0});
    const Quat turn = camera.Object().Rotation() * glm::inverse(canvas.Rotation());
    Mat4 matrix = glm::mat4_cast(turn);
    matrix[3] = Vec4(middle - turn * middle, 1);
    return matrix;
}

/// Turned so, a bubble leans half of itself back toward what stands behind it, and scenery that passes close
/// behind its middle, like the bars of the cell that a speaker stands in, would cut through that half. So it
/// is drawn as much nearer to the lens as it reaches from its middle, and as much smaller, which keeps it
/// where it was on the screen. The share of its distance that is left is returned.
float DrawnNearer(const Camera& camera, SceneObject& canvas)
{
    if (camera.isOrthographic)
        return 1;
    const SceneObject& lens = camera.Object();
    const Rect rect = LayOut(canvas);
    const Vec3 middle = canvas.ToWorld({rect.Centre(), 0});
    const float reach = glm::distance(middle, canvas.ToWorld({rect.min, 0}));
    const float depth = glm::dot(middle - lens.Position(), lens.Forward());
    const float nearest = 2 * camera.nearClip;
    return depth > nearest ? std::max(depth - reach, nearest) / depth : 1;
}

Mat4 ScaledAbout(Vec3 point, float scale)
{
    Mat4 matrix(scale);
    matrix[3] = Vec4(point * (1 - scale), 1);
    return matrix;
}

/// Whether the lens looks at the back of a canvas in the world, from where its words would read backwards: a
/// board hides them there until the camera fades it. The canvas's origin lies in its plane.
bool IsSeenFromBehind(const Camera& camera, const SceneObject& canvas)
{
    return glm::dot(canvas.Position() - camera.Position(), canvas.Forward()) < 0;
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
    const float legibility = glm::smoothstep(kInvisibleSpan, kLegibleSpan, span / (2 * view.y));
    if (!hasSize)
        return legibility;
    const float height = transform->SizeDelta().y * object.Scale().y;
    return legibility * (1 - glm::smoothstep(kCrowdingHeight, kOverbearingHeight, height / (2 * view.y)));
}

/// The pixels that the rectangle of a canvas in the world covers on the screen, and whether all of it lies
/// before the lens, without which the pixels mean little.
std::pair<Rect, bool> ScreenRectIn(const Camera& camera, SceneObject& canvas, const Mat4& turn = Mat4(1))
{
    const Rect rect = LayOut(canvas);
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    bool isAhead = true;
    for (const Vec2& fraction : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 point = camera.WorldToScreen(Vec3(turn * Vec4(canvas.ToWorld({rect.At(fraction), 0}), 1)));
        bounds = {glm::min(bounds.min, Vec2(point)), glm::max(bounds.max, Vec2(point))};
        isAhead &= point.z > 0;
    }
    return {bounds, isAhead};
}

/// Widens `bounds` to the pixels that the boxes of `meshes` cover, and tells whether all of them lie before
/// the lens; where one does not, `bounds` means nothing.
bool TakeInMeshes(const Camera& camera, std::span<const Ref<Mesh>> meshes, Rect& bounds)
{
    for (const Ref<Mesh>& mesh : meshes) {
        if (!mesh || !mesh->IsRunning())
            continue;
        const std::optional<Rect> seen = camera.ScreenRectOfBox(mesh->Object().Matrix());
        if (!seen)
            return false;
        bounds = bounds.Joined(*seen);
    }
    return true;
}

/// `ScreenRectIn` for a canvas and, if it is the words of a sign that stays clear of the controls, the
/// boxes of the sign's meshes too.
std::pair<Rect, bool> ScreenRectOfSignIn(const Camera& camera, Canvas& canvas)
{
    auto [bounds, isAhead] = ScreenRectIn(camera, canvas.Object());
    if (const Ref<ClearOfControls> sign = canvas.Object().FindAbove<ClearOfControls>())
        isAhead &= TakeInMeshes(camera, sign->Meshes(), bounds);
    return {bounds, isAhead};
}

/// From 1 for `rect` at least `span` pixels off every one of `controls`, down to 0 where it meets one.
float Clearance(const Rect& rect, std::span<const Rect> controls, float span)
{
    float nearest = std::numeric_limits<float>::max();
    for (const Rect& control : controls) {
        // How far apart the two are along the axis on which they lie furthest apart; not above 0 if they
        // meet.
        const Vec2 apart = glm::max(control.min - rect.max, rect.min - control.max);
        nearest = std::min(nearest, std::max(apart.x, apart.y));
    }
    return glm::smoothstep(0.0f, span, nearest);
}

/// The least move, in pixels, that takes `rect` wholly into `screen` and off each of `controls` in turn.
/// Nothing when its middle is off the screen, when no such move clears it, or when it would have to go
/// further than half its size, and so would seem to leave what it belongs to.
std::optional<Vec2> MoveIntoView(Rect rect, const Rect& screen, std::span<const Rect> controls)
{
    if (!screen.Contains(rect.Centre()))
        return std::nullopt;
    const auto clamped = [&](Rect placed) {
        const Vec2 low = glm::max(screen.min - placed.min, Vec2(0));
        const Vec2 high = glm::min(screen.max - placed.max, Vec2(0));
        return placed.Shifted(low + high);
    };
    const Rect start = rect;
    rect = clamped(rect);
    for (const Rect& control : controls) {
        if (!rect.Overlaps(control))
            continue;
        // Of the four ways out, the shortest that stays on the screen, or else the shortest.
        const Vec2 ways[]{{control.max.x - rect.min.x, 0},
                          {control.min.x - rect.max.x, 0},
                          {0, control.max.y - rect.min.y},
                          {0, control.min.y - rect.max.y}};
        std::optional<Rect> best;
        for (const Vec2& way : ways) {
            const Rect moved = rect.Shifted(way);
            const bool fits = clamped(moved) == moved;
            if (fits && (!best || glm::length(way) < glm::length(best->Centre() - rect.Centre())))
                best = moved;
        }
        rect = best.value_or(rect);
    }
    const Vec2 move = rect.Centre() - start.Centre();
    const bool isClear = clamped(rect) == rect && std::ranges::none_of(controls, [&](const Rect& control) {
                             return rect.Overlaps(control);
                         });
    if (!isClear || glm::length(move) > kFurthestMove * std::max(start.Size().x, start.Size().y))
        return std::nullopt;
    return move;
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

void CanvasStack::Add(ClearOfControls& sign)
{
    signs.push_back(&sign);
}

void CanvasStack::Remove(ClearOfControls& sign)
{
    std::erase(signs, &sign);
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
    const bool anyInWorld = !signs.empty() || std::ranges::any_of(canvases, [](const Canvas* canvas) {
        return canvas->inWorld && canvas->IsRunning();
    });
    if (anyInWorld)
        FindControls();

    const float clearingSpan = kClearingSpan * Device().ScreenSize().y;
    for (ClearOfControls* sign : signs) {
        if (!sign->Words().empty())
            continue; // Its words find how far it gives way.
        Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        const bool isAhead = TakeInMeshes(camera, sign->Meshes(), bounds);
        sign->clearance =
            isAhead && bounds.min.x <= bounds.max.x ? Clearance(bounds, faces, clearingSpan) : 1;
    }

    items.clear();
    for (Canvas* canvas : canvases) {
        if (!canvas->inWorld || !canvas->IsRunning() || canvas->Outer())
            continue;
        if (!canvas->keepsInView) {
            // What cannot be moved, like words on a board, gives way where it would pass under a control. It
            // is found whether or not the words are seen, as a board may show where its words do not.
            const auto [rect, isAhead] = ScreenRectOfSignIn(camera, *canvas);
            canvas->clearance = isAhead ? Clearance(rect, faces, clearingSpan) : 1;
        }
        if (!canvas->keepsInView && IsSeenFromBehind(camera, canvas->Object()))
            continue;
        float visibility = Visibility(*canvas, camera) * std::clamp(canvas->fade, 0.0f, 1.0f);
        if (!canvas->keepsInView)
            visibility *= canvas->clearance;
        if (visibility <= 0)
            continue;
        Vec3 shift(0);
        Mat4 turn(1);
        if (canvas->keepsInView) {
            turn = SquareToTheLens(camera, canvas->Object());
            const Rect rect = ScreenRectIn(camera, canvas->Object(), turn).first;
            const float inset = kViewInset * Device().ScreenSize().y;
            const Rect screen = Rect{Vec2(0), Device().ScreenSize()}.Grown(-inset);
            const std::optional<Vec2> move = MoveIntoView(rect, screen, controls);
            const SceneObject& lens = camera.Object();
            const float depth = glm::dot(canvas->Position() - lens.Position(), lens.Forward());
            const float worldPerPixel = 2 * camera.HalfSizeAt(std::max(depth, camera.nearClip)).y /
                                        std::max(Device().ScreenSize().y, 1.0f);
            visibility *= move ? 1 : 0;
            if (move)
                shift = (lens.Right() * move->x + lens.Up() * move->y) * worldPerPixel;
            const float nearer = DrawnNearer(camera, canvas->Object());
            turn = ScaledAbout(lens.Position(), nearer) * turn;
            shift *= nearer;
        }
        if (visibility > 0)
            Visit(canvas->Object(), {.rect = RectAround(*canvas),
                                     .distance = glm::distance(canvas->Position(), camera.Position()),
                                     .alpha = visibility,
                                     .shift = shift,
                                     .turn = turn});
    }
    return Sorted();
}

void CanvasStack::FindControls()
{
    controls.clear();
    faces.clear();
    const float inset = kViewInset * Device().ScreenSize().y;
    for (const CanvasItem& item : Items()) {
        const Joystick* stick = FindRunning<Joystick>(*item.object);
        if (!(stick || FindRunning<Button>(*item.object)) || !item.takesPointers || item.alpha <= 0)
            continue;
        controls.push_back(ScreenRectOf(*item.object).Grown(inset));
        faces.push_back(stick ? ScreenRectOf(stick->Base()).Grown(inset) : controls.back());
    }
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
