#pragma once

#include "engine/math/Color.h"

#include <limits>

/// Operations on colours. They keep the alpha unless they are about it, and clamp nothing.
namespace Zorvik::Core::Runtime::Extensions::ColorExtensions {

using engine::Color;

inline constexpr float LightOffset = 0.0625f;
inline constexpr float DarkerFactor = 0.9f;

/// From channels of 0 to 255.
constexpr Color ColorFrom256(float r, float g, float b, float a)
{
    return {r / 255, g / 255, b / 255, a / 255};
}

constexpr Color ColorFrom256(Color /*ignored*/, float r, float g, float b, float a)
{
    return ColorFrom256(r, g, b, a);
}

constexpr Color Lighter(Color color)
{
    return {color.r + LightOffset, color.g + LightOffset, color.b + LightOffset, color.a};
}

constexpr Color Darker(Color color)
{
    return {color.r - LightOffset, color.g - LightOffset, color.b - LightOffset, color.a};
}

constexpr float Brightness(Color color)
{
    return (color.r + color.g + color.b) / 3;
}

constexpr bool IsApproximatelyBlack(Color color)
{
    return color.r + color.g + color.b <= std::numeric_limits<float>::denorm_min();
}

/// Every channel at full strength, or beyond it. Alpha does not count.
constexpr bool IsApproximatelyWhite(Color color)
{
    constexpr float kFull = 1 - std::numeric_limits<float>::denorm_min();
    return color.r >= kFull && color.g >= kFull && color.b >= kFull;
}

/// Black has no hue to keep, and turns grey.
constexpr Color WithBrightness(Color color, float brightness)
{
    if (IsApproximatelyBlack(color))
        return {brightness, brightness, brightness, color.a};
    const float factor = brightness / Brightness(color);
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

constexpr Color Opaque(Color color)
{
    return color.WithAlpha(1);
}

constexpr Color Invert(Color color)
{
    return {1 - color.r, 1 - color.g, 1 - color.b, color.a};
}

constexpr Color WithAlpha(Color color, float alpha)
{
    return color.WithAlpha(alpha);
}

} // namespace Zorvik::Core::Runtime::Extensions::ColorExtensions
