/*
 * Converts sizes, boxes and view positions between the world and the screen through the camera's
 * own conversions. The pixel and unit scales are measured by converting two neighbouring points,
 * and boxes by converting two opposite corners, so no function keeps any state.
 */
#include "core/extensions/CameraExtensions.h"

#include "engine/device/Log.h"
#include "engine/scene/SceneObject.h"

namespace Zorvik::Core::Runtime::Extensions::CameraExtensions {
namespace {

using engine::Bounds;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

// One unit in front of the camera, to give the conversions a depth within its view.
Vec3 PointAhead(const Camera& cam)
{
    return cam.Position() + cam.Object().Forward();
}

/// How far a step along x moves the converted `point` along x, and likewise for y.
Vec2 StepSize(const Camera& cam, Vec3 (Camera::*convert)(Vec3) const, Vec3 point)
{
    // Moves the point by one along each axis and takes the distance covered. If 10 units fill 720
    // pixels, a unit's step is 72.
    const Vec2 origin = (cam.*convert)(point);
    return glm::abs(Vec2((cam.*convert)(point + engine::kRight).x, (cam.*convert)(point + engine::kUp).y) -
                    origin);
}

} // namespace

Rect GetScreenRect(const Camera& cam)
{
    // The orthographic size is half the height: 5 with an aspect of 1.6 gives 16 by 10 units.
    const float height = 2 * cam.orthographicSize;
    return Rect::Around(cam.Position(), {height * cam.Aspect(), height});
}

Vec2 Pixel2Units2D(const Camera& cam)
{
    if (!cam.isOrthographic) {
        engine::LogError("Pixel2Units2D works only with orthographics camera");
        return {0, 0};
    }
    return StepSize(cam, &Camera::ScreenToWorld, cam.WorldToScreen(PointAhead(cam)));
}

Vec2 Unit2Pixels2D(const Camera& cam)
{
    if (!cam.isOrthographic) {
        engine::LogError("Unit2Pixels2D works only with orthographics camera");
        return {0, 0};
    }
    return StepSize(cam, &Camera::WorldToScreen, PointAhead(cam));
}

Vec2 ToWorldSize(const Camera& /*cam*/, const Bounds& bounds)
{
    // Extents reach from the centre to the sides, so they are half the size.
    return bounds.extents * 2.0f;
}

Vec2 ToScreenSize(const Camera& cam, const Bounds& bounds)
{
    return ToScreenRect(cam, Bounds{{Vec2(bounds.center), 0}, bounds.extents}).Size();
}

Rect ToScreenRect(const Camera& cam, const Bounds& bounds)
{
    const Vec2 upperLeft = cam.WorldToScreen({bounds.Min().x, bounds.Max().y, bounds.center.z});
    const Vec2 lowerRight = cam.WorldToScreen({bounds.Max().x, bounds.Min().y, bounds.center.z});
    // Screen y grows upwards, so the height is upper minus lower. Corners at (100, 300) and (180,
    // 250) give a rectangle from (100, 300) to (180, 350).
    return {upperLeft, upperLeft + Vec2(lowerRight.x - upperLeft.x, upperLeft.y - lowerRight.y)};
}

Rect ToWorldRect(const Camera& cam, const Bounds& bounds)
{
    const Vec2 upperLeft{bounds.Min().x, bounds.Max().y};
    return {upperLeft, upperLeft + ToWorldSize(cam, bounds)};
}

Vec3 EdgePosition(const Camera& cam, Anchor point, float distance)
{
    if (point < Anchor::UpperLeft || point > Anchor::LowerRight)
        return {0, 0, 0};
    // Anchors run row by row from the upper left, while the view's y starts at the bottom.
    // MiddleRight is 5: column 2, row 1, so (1, 0.5) in the view.
    const int column = static_cast<int>(point) % 3;
    const int rowFromTop = static_cast<int>(point) / 3;
    return cam.ViewportToWorld({Vec2(column, 2 - rowFromTop) / 2.0f, distance});
}

} // namespace Zorvik::Core::Runtime::Extensions::CameraExtensions
