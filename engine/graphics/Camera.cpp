/*
 * Turns points between the world, the viewport and the screen, and keeps the stage's list of
 * running cameras. `HalfSizeAt` gives the size of the view at a depth, and the viewport
 * conversions rest on it; the screen conversions only scale their results by the screen's size.
 * Enabling and disabling maintain the list, whose order decides which camera is main and which is
 * shown.
 */
#include "engine/graphics/Camera.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/device/Application.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/SceneObject.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace engine {

void Camera::Describe(Fields<Camera>& fields)
{
    fields.Optional("fieldOfView", &Camera::fieldOfView);
    fields.Optional("nearClip", &Camera::nearClip);
    fields.Optional("farClip", &Camera::farClip);
    fields.Optional("isOrthographic", &Camera::isOrthographic);
    fields.Optional("orthographicSize", &Camera::orthographicSize);
    fields.Optional("isMain", &Camera::isMain);
    fields.Check("fieldOfView must be between 0 and 180",
                 [](const Camera& camera) { return camera.fieldOfView > 0 && camera.fieldOfView < 180; });
    fields.Check("nearClip must be between 0 and farClip", [](const Camera& camera) {
        return camera.nearClip > 0 && camera.nearClip < camera.farClip;
    });
    fields.Check("orthographicSize must be above 0",
                 [](const Camera& camera) { return camera.orthographicSize > 0; });
}

float Camera::Aspect() const
{
    const Vec2 screen = Device().ScreenSize();
    return screen.x / screen.y;
}

Vec2 Camera::HalfSizeAt(float depth) const
{
    // The half height grows with depth in perspective: at 60 degrees and a depth of 10 it is 10 *
    // tan(30°), about 5.77. An orthographic view has the same size at any depth.
    return Vec2(Aspect(), 1) *
           (isOrthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView / 2)));
}

Mat4 Camera::ViewProjection() const
{
    const Vec2 half = HalfSizeAt(nearClip);
    const Mat4 projection =
        isOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                       : glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    // The inverse of the camera's pose: the shift to its position is undone first, then its turn.
    // The conjugate is the inverse only for a rotation of unit length. The object's scale plays no
    // part.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Position());
}

Vec3 Camera::WorldToViewport(Vec3 point) const
{
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Position());
    const Vec2 half = HalfSizeAt(seen.z);
    if (half.y == 0)
        return {0.5f, 0.5f, 0}; // Level with the lens: the point has no place in the picture.
    // A point on the right edge has x equal to the half width, which gives 1 / 2 + 0.5 = 1. Behind
    // a perspective camera the half size is negative, so the picture is mirrored; callers must
    // look at z before they use x and y.
    return {Vec2(seen) / half / 2.0f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const
{
    return Position() +
           Object().Rotation() * Vec3((Vec2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
}

Vec3 Camera::WorldToScreen(Vec3 point) const
{
    return WorldToViewport(point) * Vec3(Device().ScreenSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const
{
    return ViewportToWorld(point / Vec3(Device().ScreenSize(), 1));
}

std::optional<Rect> Camera::ScreenRectOfBox(const Mat4& box) const
{
    std::optional<Rect> seen;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of `corner` picks a side on one axis: 5, binary 101, gives (0.5, -0.5, 0.5).
        const Vec3 at((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
        const Vec3 pixel = WorldToScreen(Vec3(box * Vec4(at, 1)));
        // One corner behind is enough to give up, since its mirrored pixel would spoil the
        // rectangle.
        if (pixel.z <= 0)
            return std::nullopt;
        const Rect point{Vec2(pixel), Vec2(pixel)};
        seen = seen ? seen->Joined(point) : point;
    }
    return seen;
}

void Camera::OnEnabled()
{
    // Added at the end, so the front has been running longest and the back was switched on last.
    // `MainCamera` and `ShownCamera` rely on this order, which `std::erase` preserves.
    The<Stage>().cameras.push_back(this);
}

void Camera::OnDisabled()
{
    std::erase(The<Stage>().cameras, this);
}

Ref<Camera> MainCamera()
{
    const auto& cameras = The<Stage>().cameras;
    // When several cameras are marked, the one running longest among them wins.
    if (const auto marked = std::ranges::find_if(cameras, &Camera::isMain); marked != cameras.end())
        return *marked;
    return cameras.empty() ? nullptr : cameras.front();
}

Ref<Camera> ShownCamera()
{
    const auto& cameras = The<Stage>().cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

} // namespace engine
