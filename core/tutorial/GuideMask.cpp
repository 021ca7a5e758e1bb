/*
 * Paints a frame around a hole and decides which touches the mask catches. `Play` copies the
 * target's layout to `_targetArea`, which then stands for the hole. `RefreshView`, run in each
 * Effects phase while the mask is enabled, measures that area into two corners in the mask's
 * space, and `Paint` draws from these. Touch tests measure the area afresh and do not use the
 * stored corners.
 */
#include "core/tutorial/GuideMask.h"

#include "engine/Engine.h"
#include "engine/canvas/Brush.h"
#include "engine/canvas/Screen.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Zorvik::Core::Runtime::Tutorial {
namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kOffScreen{1000, 1000};

/// The frame about the hole, two triangles a side.
constexpr int kTriangles[][3] = {{0, 1, 2}, {2, 3, 0}, {3, 2, 4}, {4, 5, 3},
                                 {6, 7, 5}, {5, 4, 6}, {7, 6, 1}, {1, 0, 7}};

bool Differ(Vec2 a, Vec2 b)
{
    // Compares squared distances, so the threshold amounts to a shift of 0.00001.
    return glm::dot(a - b, a - b) >= 1e-10f;
}

// Takes in all four corners, since under a rotation any of them may be the outermost. A square
// from -1 to 1 turned by 45 degrees about its centre gets bounds of about -1.41 to 1.41.
Rect BoundsIn(const engine::SceneObject& space, engine::SceneObject& object)
{
    const Rect rect = engine::LayOut(object);
    const auto corner = [&](Vec2 fraction) -> Vec2 {
        return space.ToLocal(object.ToWorld({rect.At(fraction), 0}));
    };

    Rect bounds{corner({0, 0}), corner({0, 0})};
    for (const Vec2& point : {corner({1, 0}), corner({0, 1}), corner({1, 1})})
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

} // namespace

/// The running masks. A graphic has no frame hooks, so this gives them their turn after everyone's.
class GuideMask::Shown {
public:
    // The handler holds `this`, so the object must stay where it is. `RefreshView` must not enable
    // or disable a mask, as that would change the vector during the loop.
    explicit Shown(engine::Engine& engine)
    {
        engine.On(engine::Phase::Effects, [this] {
            for (GuideMask* mask : masks)
                mask->RefreshView();
        });
    }

    std::vector<GuideMask*> masks;
};

void GuideMask::Describe(engine::Fields<GuideMask>& fields)
{
    fields.Base<Graphic>();
    fields.Required("_targetArea", &GuideMask::_targetArea);
    fields.StaticField("Self", [] { return Self; });
}

void GuideMask::Init()
{
    camera = engine::MainCamera();
    Self = this;
}

void GuideMask::Play(engine::Ref<engine::RectTransform> target)
{
    Object().SetActive(true);
    engine::RectTransform& area = *_targetArea;
    if (!target) {
        // Emptying `_target` does away with the painted hole at the next refresh, and moving the
        // area away does so for touches.
        _target = {};
        area.SetAnchoredPosition({kOffScreen, area.AnchoredPosition().z});
        return;
    }

    // Brings the target's layout up to date before it is copied.
    target->LayOut();
    area.SetAnchorMax(target->AnchorMax());
    area.SetAnchorMin(target->AnchorMin());
    area.SetAnchoredPosition(target->AnchoredPosition());
    area.SetOffsetMax(target->OffsetMax());
    area.SetOffsetMin(target->OffsetMin());
    area.SetPivot(target->Pivot());
    area.SetPosition({Vec2(target->Position()), 0});
    area.SetSizeDelta(target->SizeDelta());
    area.LayOut();
    // The hole follows the copy, so a target that moves later needs another `Play`.
    _target = _targetArea;
    RefreshView();
}

void GuideMask::Close()
{
    Object().SetActive(false);
}

bool GuideMask::IsRaycastLocationValid(Vec2 sp, engine::Ref<engine::Camera> eventCamera) const
{
    engine::SceneObject& area = _targetArea->Object();
    const Rect hole = engine::LayOut(area);
    const auto sightAt = [&](float depth) {
        return area.ToLocal(eventCamera ? eventCamera->ScreenToWorld({sp, depth})
                                        : Vec3(engine::ScreenToCanvas(sp), depth));
    };

    // Where the line of sight meets the area's plane.
    const Vec3 origin = sightAt(0);
    const Vec3 step = sightAt(1) - origin;
    // Steps along the sight to depth 0 in the area's space. With `origin.z` 10 and `step.z` -2 the
    // quotient is -5, and `origin + step * 5` has depth 10 - 10 = 0. A sight parallel to the plane
    // has no such point, would divide by zero, and counts as caught.
    return step.z == 0 || !hole.Contains(origin - step * (origin.z / step.z));
}

void GuideMask::Paint(engine::Brush& brush, const Rect& rect) const
{
    // Centred on the origin whatever the position of `rect`, which is why the pivot has to be in
    // the centre.
    const Rect frame = Rect::Around({0, 0}, rect.Size());
    // `kTriangles` refers to these by position, so the order is fixed. While both target corners
    // are (0, 0), the inner points coincide in the centre and the triangles cover the whole frame.
    const Vec2 corners[] = {frame.min,  _targetMin, {_targetMax.x, _targetMin.y}, {frame.max.x, frame.min.y},
                            _targetMax, frame.max,  {_targetMin.x, _targetMax.y}, {frame.min.x, frame.max.y}};
    for (const auto& [a, b, c] : kTriangles)
        brush.Triangle(corners[a], corners[b], corners[c], color);
}

bool GuideMask::Covers(Vec2 point) const
{
    // Without an area there is no hole, and the test must come first because the other call
    // follows the reference.
    return !_targetArea || IsRaycastLocationValid(engine::CanvasToScreen(Object().ToWorld({point, 0})), {});
}

void GuideMask::OnEnabled()
{
    engine::The<Shown>().masks.push_back(this);
}

void GuideMask::OnDisabled()
{
    // The list holds plain pointers, so a mask left in it would still be called after its end.
    std::erase(engine::The<Shown>().masks, this);
}

void GuideMask::RefreshView()
{
    // An inactive area counts as no hole, just like an empty target.
    const Rect hole =
        _target && _target->Object().IsActive() ? BoundsIn(Object(), _target->Object()) : Rect();
    if (Differ(hole.min, _targetMin) || Differ(hole.max, _targetMax)) {
        _targetMin = hole.min;
        _targetMax = hole.max;
    }
}

} // namespace Zorvik::Core::Runtime::Tutorial
