/*
 * Names constant vectors for scales, offsets and angles, and adds two small helpers for distance
 * and interpolation. The constants are compile-time values that cannot be changed at run time.
 * Similar names can differ in which axes they set, so compare the components before swapping one
 * for another.
 */
#pragma once

#include "engine/math/Math.h"

/// Shared vectors. Go by the values: most are scales for flat things, which leave z at 1.
namespace Zorvik::Core::Runtime::Utils::Vector3Utils {

inline constexpr engine::Vec3 Zero{0, 0, 0};
inline constexpr engine::Vec3 One{1, 1, 1};
// As a scale this mirrors x.
inline constexpr engine::Vec3 One1{-1, 1, 1};
inline constexpr engine::Vec3 OneP1{1.1f, 1.1f, 1};
// As a scale this mirrors y.
inline constexpr engine::Vec3 One2{1, -1, 1};
// Mirroring both x and y looks the same as a half turn about z.
inline constexpr engine::Vec3 One3{-1, -1, 1};
inline constexpr engine::Vec3 OneX{1, 0, 0};
inline constexpr engine::Vec3 OneY{0, 1, 0};
// An offset along y with x and z at 0. As a scale it would flatten the object.
inline constexpr engine::Vec3 OneP5Y{0, 1.5f, 0};
inline constexpr engine::Vec3 ZeroYP5{0, 0.5f, 0};
// Stretches y alone, unlike OneP8, which scales x and y together.
inline constexpr engine::Vec3 OneYP8{1, 1.8f, 1};
inline constexpr engine::Vec3 ZeroYP2{0, 0.2f, 0};
inline constexpr engine::Vec3 ZeroYP3{0, 0.3f, 0};
inline constexpr engine::Vec3 ZeroYP4{0, 0.4f, 0};
inline constexpr engine::Vec3 OneP2{1.2f, 1.2f, 1};
inline constexpr engine::Vec3 OneP25{1.25f, 1.25f, 1};
inline constexpr engine::Vec3 OneP3{1.3f, 1.3f, 1};
inline constexpr engine::Vec3 OneP5{1.5f, 1.5f, 1};
inline constexpr engine::Vec3 OneP6{1.6f, 1.6f, 1};
inline constexpr engine::Vec3 OneP8{1.8f, 1.8f, 1};
inline constexpr engine::Vec3 ZeroP1{0.1f, 0.1f, 1};
inline constexpr engine::Vec3 ZeroP2{0.2f, 0.2f, 1};
inline constexpr engine::Vec3 ZeroP3{0.3f, 0.3f, 1};
inline constexpr engine::Vec3 ZeroP35{0.35f, 0.35f, 1};
inline constexpr engine::Vec3 ZeroP4{0.4f, 0.4f, 1};
inline constexpr engine::Vec3 ZeroP5{0.5f, 0.5f, 1};
inline constexpr engine::Vec3 ZeroP6{0.6f, 0.6f, 1};
inline constexpr engine::Vec3 ZeroP7{0.7f, 0.7f, 1};
inline constexpr engine::Vec3 ZeroP8{0.8f, 0.8f, 1};
inline constexpr engine::Vec3 ZeroP9{0.9f, 0.9f, 1};
// Sets z alone, unlike the ZeroP scales above.
inline constexpr engine::Vec3 ZeroP30{0, 0, 30};
inline constexpr engine::Vec3 P360{0, 0, 360};
// Scales z as well, unlike TwoP2 and TwoP5.
inline constexpr engine::Vec3 Two{2, 2, 2};
inline constexpr engine::Vec3 TwoP2{2.2f, 2.2f, 1};
inline constexpr engine::Vec3 TwoP5{2.5f, 2.5f, 1};
inline constexpr engine::Vec3 Three{3, 3, 3};
inline constexpr engine::Vec3 Other{-0.15f, 0, 0};
inline constexpr engine::Vec3 Other2{-0.25f, 0, 0};

inline float FastDistance(const engine::Vec3& start, const engine::Vec3& end)
{
    // All three axes count, so a difference in z lengthens the result. From the origin to (3, 4,
    // 0) is 5.
    return glm::distance(start, end);
}

/// `percent` is a fraction, and is not clamped.
inline void FastLerp(const engine::Vec3& start, const engine::Vec3& end, float percent, engine::Vec3& result)
{
    // The right side is worked out before the assignment, so result may be the same object as
    // start or end. From 0 to 8, a percent of 0.25 gives 2 and 1.5 gives 12.
    result = start + (end - start) * percent;
}

} // namespace Zorvik::Core::Runtime::Utils::Vector3Utils
