#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

enum class Axis { X, Y, Z };

/// Turns about z, then x, then y. A positive pitch (x) looks down.
Quat FromEuler(Vec3 degrees);

/// The angles that give `rotation`, each in [0, 360).
Vec3 ToEuler(Quat rotation);

/// The rotation whose forward axis lies along `forward`; no rotation for a zero vector.
Quat RotationFacing(Vec3 forward, Vec3 up = kUp);

/// Blends two rotations by the shortest way, with `t` clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float t);

/// The smallest turn that takes one rotation to the other, in [0, 180].
float AngleBetween(Quat a, Quat b);

/// The same direction as an angle in (-180, 180].
float SignedAngle(float degrees);

/// The unit vector along `vector`, or zero when its length is 1e-5 or less.
Vec3 Normalized(Vec3 vector);

/// `vector` without its vertical part.
inline Vec3 Flat(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

} // namespace engine
