#pragma once

#include "engine/math/Rect.h"

#include <optional>
#include <string>

/// Operations on vectors and rectangles. Each gives a new value.
namespace Zorvik::Core::Runtime::Extensions::VectorExtensions {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 SetX(Vec2 vector, float x)
{
    return {x, vector.y};
}
constexpr Vec2 SetY(Vec2 vector, float y)
{
    return {vector.x, y};
}
constexpr Vec3 SetX(Vec3 vector, float x)
{
    return {x, vector.y, vector.z};
}
constexpr Vec3 SetY(Vec3 vector, float y)
{
    return {vector.x, y, vector.z};
}
constexpr Vec3 SetZ(Vec3 vector, float z)
{
    return {vector.x, vector.y, z};
}
constexpr Vec2 AddXY(Vec2 vector, float x, float y)
{
    return vector + Vec2(x, y);
}
constexpr Vec3 AddXY(Vec3 vector, float x, float y)
{
    return vector + Vec3(x, y, 0);
}
constexpr Vec3 AddXYZ(Vec3 vector, float x, float y, float z)
{
    return vector + Vec3(x, y, z);
}

/// The part of the vector along `base`; zero for a `base` too short to have a direction.
Vec2 Proj(Vec2 vector, Vec2 base);
Vec3 Proj(Vec3 vector, Vec3 base);

/// The part of the vector across `base`.
Vec2 Rej(Vec2 vector, Vec2 base);
Vec3 Rej(Vec3 vector, Vec3 base);

Vec2 Round(Vec2 vector, int decimals);
Vec3 Round(Vec3 vector, int decimals);

/// Such as "(1.5, -2)".
std::string ToString(Vec2 vector);
std::string ToString(Vec2 vector, int decimals);
std::string ToString(Vec3 vector, int decimals);
std::string ToStringXY(Vec3 vector);

/// The corner with the least x and y, which is the top left one where y points down.
constexpr Vec2 TopLeft(const Rect& rect)
{
    return rect.min;
}

/// About the rectangle's centre, unless a pivot is given.
Rect ScaleSizeBy(const Rect& rect, float scale, std::optional<Vec2> pivotPoint = {});
Rect ScaleSizeBy(const Rect& rect, Vec2 scale, std::optional<Vec2> pivotPoint = {});

} // namespace Zorvik::Core::Runtime::Extensions::VectorExtensions
