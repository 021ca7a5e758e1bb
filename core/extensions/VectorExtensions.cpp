/*
 * Projects, rounds, scales and prints vectors and rectangles without changing its arguments. The
 * flat projection runs through the spatial one, each rejection subtracts its projection, and
 * uniform scaling passes through the per-axis form.
 */
#include "core/extensions/VectorExtensions.h"

#include "core/extensions/FloatExtensions.h"

#include <fmt/core.h>

namespace Zorvik::Core::Runtime::Extensions::VectorExtensions {
namespace {

/// Adding zero turns a negative zero, which would show its sign, into a plain one.
double Shown(float value, int decimals)
{
    return FloatExtensions::RoundToDouble(value, decimals) + 0.0;
}

} // namespace

Vec2 Proj(Vec2 vector, Vec2 base)
{
    // With z at 0 on both sides, the third axis adds nothing to the length or the dot product.
    return Proj(Vec3(vector, 0), Vec3(base, 0));
}

Vec3 Proj(Vec3 vector, Vec3 base)
{
    // Only the direction of `base` counts, not its length: (3, 4) on (2, 0) gives direction (1,
    // 0), dot product 3 and result (3, 0), leaving (0, 4) for `Rej`.
    const Vec3 direction = engine::Normalized(base);
    return direction * glm::dot(vector, direction);
}

Vec2 Rej(Vec2 vector, Vec2 base)
{
    return vector - Proj(vector, base);
}

Vec3 Rej(Vec3 vector, Vec3 base)
{
    return vector - Proj(vector, base);
}

Vec2 Round(Vec2 vector, int decimals)
{
    return {FloatExtensions::Round(vector.x, decimals), FloatExtensions::Round(vector.y, decimals)};
}

Vec3 Round(Vec3 vector, int decimals)
{
    return {Round(Vec2(vector), decimals), FloatExtensions::Round(vector.z, decimals)};
}

std::string ToString(Vec2 vector)
{
    return fmt::format("({}, {})", vector.x, vector.y);
}

std::string ToString(Vec2 vector, int decimals)
{
    return fmt::format("({}, {})", Shown(vector.x, decimals), Shown(vector.y, decimals));
}

std::string ToString(Vec3 vector, int decimals)
{
    return fmt::format("({}, {}, {})", Shown(vector.x, decimals), Shown(vector.y, decimals),
                       Shown(vector.z, decimals));
}

std::string ToStringXY(Vec3 vector)
{
    return ToString(Vec2(vector));
}

Rect ScaleSizeBy(const Rect& rect, float scale, std::optional<Vec2> pivotPoint)
{
    return ScaleSizeBy(rect, Vec2(scale), pivotPoint);
}

Rect ScaleSizeBy(const Rect& rect, Vec2 scale, std::optional<Vec2> pivotPoint)
{
    // The pivot is the point that stays put. Scaling (0, 0)-(4, 2) by 2 about its centre (2, 1)
    // gives (-2, -1)-(6, 3).
    const Vec2 pivot = pivotPoint.value_or(rect.Centre());
    return {pivot + (rect.min - pivot) * scale, pivot + (rect.max - pivot) * scale};
}

} // namespace Zorvik::Core::Runtime::Extensions::VectorExtensions
