/*
 * Holds a colour as four floats and converts it to and from a vector for arithmetic; nothing here
 * clamps, so a channel pushed out of range by a sum stays there.
 */
#pragma once

#include "engine/math/Math.h"

namespace engine {

/// An sRGB colour with straight alpha, each channel in [0, 1].
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromVector(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    constexpr Vec4 ToVector() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};

} // namespace engine
