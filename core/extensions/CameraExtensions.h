#pragma once

#include "engine/graphics/Bounds.h"
#include "engine/graphics/Camera.h"
#include "engine/math/Rect.h"

/// Measures between the world and the screen, for cameras that look along z.
namespace Zorvik::Core::Runtime::Extensions::CameraExtensions {

using engine::Camera;

enum class Anchor {
    UpperLeft,
    UpperCentre,
    UpperRight,
    MiddleLeft,
    MiddleCentre,
    MiddleRight,
    LowerLeft,
    LowerCentre,
    LowerRight
};

/// What an orthographic camera sees of the world.
engine::Rect GetScreenRect(const Camera& cam);

/// The size of a pixel in the world, and of a unit on the screen. Both log an error and give zero unless
/// the camera is orthographic.
engine::Vec2 Pixel2Units2D(const Camera& cam);
engine::Vec2 Unit2Pixels2D(const Camera& cam);

engine::Vec2 ToWorldSize(const Camera& cam, const engine::Bounds& bounds);

/// As if the box stood at z = 0.
engine::Vec2 ToScreenSize(const Camera& cam, const engine::Bounds& bounds);

// These two rectangles have the box's size, but start from its upper left corner: that is their `min`.
engine::Rect ToScreenRect(const Camera& cam, const engine::Bounds& bounds);
engine::Rect ToWorldRect(const Camera& cam, const engine::Bounds& bounds);

template <class T>
concept Renderer = requires(const T& renderer)
{
    renderer.WorldBounds();
};

engine::Rect ToScreenRect(const Camera& cam, const Renderer auto& renderer)
{
    return ToScreenRect(cam, renderer.WorldBounds());
}

engine::Rect ToWorldRect(const Camera& cam, const Renderer auto& renderer)
{
    return ToWorldRect(cam, renderer.WorldBounds());
}

/// The point of the world seen at that place of the view, `distance` ahead. Zero for no such place.
engine::Vec3 EdgePosition(const Camera& cam, Anchor point, float distance);

} // namespace Zorvik::Core::Runtime::Extensions::CameraExtensions
