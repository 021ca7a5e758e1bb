#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

/// Looks along its object's forward axis. Of the running cameras, the one switched on last is shown.
class Camera final : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The screen's width over its height.
    float Aspect() const;

    /// From the world to clip space, where -1 to 1 spans the screen and the range from near to far.
    Mat4 ViewProjection() const;

    // Screen points are pixels and viewport points run from 0 to 1, both from the bottom left. Their z
    // is the distance in front of the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;

    /// The pixels that the unit box which `box` places in the world covers on the screen, or nothing where
    /// any of its corners lies behind the lens.
    std::optional<Rect> ScreenRectOfBox(const Mat4& box) const;

    /// Half the width and height of what is seen `depth` in front of the camera.
    Vec2 HalfSizeAt(float depth) const;

    float fieldOfView = 60; ///< Vertical, in degrees.
    float nearClip = 0.1f;
    float farClip = 400;
    bool isOrthographic = false;
    float orthographicSize = 5; ///< Half the height of the view.
    bool isMain = false;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// The running camera marked `isMain`, else the one that has been running longest, else none.
Ref<Camera> MainCamera();

/// The camera whose picture is drawn, or none.
Ref<Camera> ShownCamera();

} // namespace engine
