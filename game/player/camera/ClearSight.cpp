#include "game/player/camera/ClearSight.h"

#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasStack.h"
#include "engine/canvas/RectTransform.h"
#include "engine/data/Fields.h"
#include "engine/device/Clock.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Stage.h"
#include "game/flow/managers/RfHolder.h"
#include "game/player/Player.h"
#include "game/player/camera/FollowPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr float kShins = 0.35f; ///< The lowest point kept in sight, over the feet.

// What comes within this of the lens, in the middle of the view, would fill much of it.
constexpr float kCloseAhead = 1.2f;
constexpr float kCloseAcross = 0.5f;

// A lens that walls have pushed this close to the point that it follows sees little but the character's
// head, so then the character gives way too.
constexpr float kCrowdedLens = 1.2f;

// Looking for what is in the way works out the bounds of whatever moved, so it is done every few frames; a
// fade takes longer.
constexpr int kFramesBetweenLooks = 4;

/// How nearly straight up or down a sheet must face to lie level.
constexpr float kLevel = 0.99f;

// The depth given to the flat rectangle of a canvas, in its own units, so that a line of sight can meet it.
constexpr float kCanvasDepth = 10;

/// Whether the segment from `from` to `to` passes through the unit box that `box` places in the world.
bool Crosses(const engine::Mat4& box, engine::Vec3 from, engine::Vec3 to)
{
    const engine::Mat4 toLocal = glm::inverse(box);
    const engine::Vec3 start(toLocal * engine::Vec4(from, 1));
    const engine::Vec3 way = engine::Vec3(toLocal * engine::Vec4(to, 1)) - start;
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(way[axis]) < 1e-6f) {
            if (std::abs(start[axis]) > 0.5f)
                return false;
            continue;
        }
        const float near = (-0.5f - start[axis]) / way[axis];
        const float far = (0.5f - start[axis]) / way[axis];
        enter = std::max(enter, std::min(near, far));
        leave = std::min(leave, std::max(near, far));
        if (enter > leave)
            return false;
    }
    return true;
}

/// Where the rectangle of a canvas in the world lies, as a thin box.
engine::Mat4 BoxOf(engine::Canvas& canvas)
{
    const engine::Rect rect = engine::LayOut(canvas.Object());
    return glm::scale(glm::translate(canvas.Object().Matrix(), engine::Vec3(rect.Centre(), 0)),
                      engine::Vec3(rect.Size(), kCanvasDepth));
}

} // namespace

float* ClearSight::Faded::Fade() const
{
    if (mesh)
        return &mesh->fade;
    return canvas ? &canvas->fade : nullptr;
}

void ClearSight::Describe(engine::Fields<ClearSight>& fields)
{
    fields.Required("_cam", &ClearSight::_cam);
    fields.Optional("fadedTo", &ClearSight::fadedTo);
    fields.Optional("fadeSeconds", &ClearSight::fadeSeconds);
    fields.Check("fadedTo must lie in [0, 1]",
                 [](const ClearSight& self) { return self.fadedTo >= 0 && self.fadedTo <= 1; });
    fields.Check("fadeSeconds must be above 0", [](const ClearSight& self) { return self.fadeSeconds > 0; });
}

void ClearSight::Look(const FollowPlayer& rig, const RfHolder& holder)
{
    // From the point that the camera follows down to the shins.
    const engine::SceneObject& character = holder.player->Object();
    const engine::Vec3 eye = _cam->Position();
    const engine::Vec3 top = rig.target->Position();
    const engine::Vec3 bottom = character.Position() + engine::kUp * kShins;
    const engine::Vec3 ahead = eye + _cam->Forward() * kCloseAhead;
    const engine::Vec3 right = _cam->Right() * kCloseAcross;
    const engine::Vec3 up = _cam->Up() * kCloseAcross;
    const engine::Vec3 middle = glm::mix(top, bottom, 0.5f);
    const std::array<engine::Vec3, 7> marks{top,           middle,     bottom,    ahead + right,
                                            ahead - right, ahead + up, ahead - up};
    engine::Vec3 low = eye;
    engine::Vec3 high = eye;
    for (const engine::Vec3& mark : marks) {
        low = glm::min(low, mark);
        high = glm::max(high, mark);
    }

    for (Faded& each : faded)
        each.isInTheWay = false;
    engine::The<engine::Stage>().grid.Near(low, high, nearby);
    for (engine::Mesh* mesh : nearby) {
        const engine::Bounds& bounds = mesh->WorldBounds();
        if (glm::any(glm::greaterThan(glm::abs(bounds.center - (low + high) / 2.0f),
                                      bounds.extents + (high - low) / 2.0f)) ||
            mesh->Look().isAdditive || mesh->Object().IsWithin(character))
            continue;
        // The floor underfoot, and whatever lies lower, is never in the way; nor is a level sheet below the
        // character's middle: a floor laid as one, or the top of a pool that the character wades in, which
        // hides its legs as it should and, faded, would show only the depths below it.
        const bool isLevelSheet =
            mesh->shape == engine::Shape::Quad && std::abs(mesh->Object().Up().y) > kLevel;
        if (isLevelSheet ? mesh->Object().Position().y < middle.y
                         : bounds.center.y + bounds.extents.y < bottom.y)
            continue;
        const engine::Mat4& box = mesh->Object().Matrix();
        if (std::ranges::none_of(marks, [&](engine::Vec3 mark) { return Crosses(box, eye, mark); }))
            continue;
        MarkInTheWay(*mesh, &Faded::mesh);
    }
    if (glm::distance(eye, top) < kCrowdedLens)
        for (const engine::Ref<engine::Mesh>& mesh : holder.player->Object().FindAllBelow<engine::Mesh>())
            if (mesh->IsRunning() && !mesh->Look().isAdditive)
                MarkInTheWay(*mesh, &Faded::mesh);

    // Words in the world, which a board of their own may not wholly hide.
    for (engine::Canvas* canvas : engine::The<engine::CanvasStack>().Canvases()) {
        if (!canvas->inWorld || !canvas->IsRunning() || canvas->Outer())
            continue;
        const engine::Mat4 box = BoxOf(*canvas);
        engine::Vec3 lowest(std::numeric_limits<float>::max());
        engine::Vec3 highest(std::numeric_limits<float>::lowest());
        for (const engine::Vec2& corner : {engine::Vec2(-0.5f), engine::Vec2(0.5f, -0.5f),
                                           engine::Vec2(-0.5f, 0.5f), engine::Vec2(0.5f)}) {
            const engine::Vec3 point(box * engine::Vec4(corner, 0, 1));
            lowest = glm::min(lowest, point);
            highest = glm::max(highest, point);
        }
        if (glm::any(glm::lessThan(highest, low)) || glm::any(glm::greaterThan(lowest, high)))
            continue;
        if (std::ranges::any_of(marks, [&](engine::Vec3 mark) { return Crosses(box, eye, mark); }))
            MarkInTheWay(*canvas, &Faded::canvas);
    }
}

template <class T>
void ClearSight::MarkInTheWay(T& thing, engine::Ref<T> Faded::*field)
{
    const auto known =
        std::ranges::find(faded, &thing, [&](const Faded& each) { return (each.*field).Get(); });
    if (known != faded.end()) {
        known->isInTheWay = true;
        return;
    }
    Faded& added = faded.emplace_back();
    added.*field = thing;
    added.isInTheWay = true;
}

void ClearSight::OnLateFrame()
{
    const engine::Ref<FollowPlayer> rig = FollowPlayer::Instance();
    const engine::Ref<RfHolder> holder = RfHolder::Instance();
    if (!rig || !rig->target || !holder)
        return;
    if (framesToLook-- == 0) {
        framesToLook = kFramesBetweenLooks - 1;
        Look(*rig, *holder);
    }

    // Real time: a view that a screen pauses still clears.
    const float step = engine::Time().RealFrameTime() * (1 - fadedTo) / fadeSeconds;
    for (Faded& each : faded)
        if (float* fade = each.Fade())
            *fade = std::clamp(*fade + (each.isInTheWay ? -step : step), fadedTo, 1.0f);
    std::erase_if(faded, [](const Faded& each) {
        const float* fade = each.Fade();
        return !fade || (!each.isInTheWay && *fade >= 1);
    });
}
