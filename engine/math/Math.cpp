/*
 * Converts between rotations, directions and angles, with special care where the plain formulas
 * break down: zero vectors, views straight up or down, and rounding near a full turn.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// In [0, 360), with rounding noise just below zero read as zero rather than as a full turn.
float PositiveDegrees(double radians)
{
    constexpr double kNoise = 1e-4;
    const double degrees = glm::degrees(radians);
    return static_cast<float>(degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0));
}

} // namespace

Quat FromEuler(Vec3 degrees)
{
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor turns first.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation)
{
    // The columns are the turned right, up and forward axes. `level` is the length of forward's
    // horizontal part, so it nears zero when looking straight up or down.
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = PositiveDegrees(std::atan2(-axes[2].y, level));

    // Looking straight up or down, yaw and roll are one turn: call it all yaw.
    if (level < 1e-5)
        return {pitch, PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, PositiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat RotationFacing(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // With `up` along `forward` the cross product vanishes, so another reference is needed:
    // forward (0, 1, 0) gives x as (1, 0, 0).
    if (x == Vec3(0))
        x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? kForward * z.y + kUp * z.x : kUp));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return t <= 0 ? from : glm::normalize(glm::slerp(from, to, std::min(t, 1.0f)));
}

float AngleBetween(Quat a, Quat b)
{
    const Quat turn = b * glm::conjugate(a);
    // A quaternion and its negative are the same rotation, so the sign of w is dropped: a turn of
    // 270 degrees measures as 90.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float SignedAngle(float degrees)
{
    // 270 gives -90, and 540 gives -180, which becomes 180.
    const float angle = std::remainder(degrees, 360.0f);
    return angle == -180 ? 180 : angle;
}

Vec3 Normalized(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

} // namespace engine
