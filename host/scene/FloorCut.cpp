#include "host/scene/FloorCut.h"

#include <array>
#include <span>

namespace host {
namespace {

// So far below a floor that what is cut off there could not shade a thing above it, even a texel aside.
constexpr float kDepthBelow = 0.5f;
// So far above a floor that the near plane never cuts a hole in it.
constexpr float kEyeAbove = 1;

} // namespace

FloorCut::FloorCut(Vec3 eye, const std::array<Vec3, 4>& farCorners, Vec3 towardsSun)
    : eye(eye), farCorners(farCorners), isSunUp(towardsSun.y > 0)
{
}

void FloorCut::Offer(const engine::Bounds& footprint, float top)
{
    if (!isSunUp || eye.y < top + kEyeAbove || (height && *height >= top - kDepthBelow))
        return;

    // The lines of sight that reach the floor's height meet it in a polygon, whose corners lie where the
    // edges of the pyramid of sight cross that height. The floor must cover them all.
    // Eight edges, each crossing at one point or lying at that height with both ends.
    std::array<Vec3, 16> crossings;
    std::size_t count = 0;
    const auto cross = [&](Vec3 from, Vec3 to) {
        const float a = from.y - top;
        const float b = to.y - top;
        if (a * b > 0)
            return;
        if (a == b) {
            crossings[count++] = from;
            crossings[count++] = to;
            return;
        }
        crossings[count++] = glm::mix(from, to, a / (a - b));
    };
    for (std::size_t i = 0; i < farCorners.size(); ++i) {
        cross(eye, farCorners[i]);
        cross(farCorners[i], farCorners[(i + 1) % farCorners.size()]);
    }
    const Vec3 low = footprint.Min();
    const Vec3 high = footprint.Max();
    for (const Vec3& point : std::span(crossings).first(count))
        if (point.x < low.x || point.x > high.x || point.z < low.z || point.z > high.z)
            return;
    height = top - kDepthBelow;
}

std::optional<Instance> FloorCut::Trim(engine::Shape shape, const engine::Bounds& bounds,
                                       const Instance& caster) const
{
    if (!height || bounds.Min().y >= *height)
        return caster;
    if (bounds.Max().y <= *height)
        return std::nullopt;
    // An upright box keeps its top and the upper parts of its sides, to a new bottom that the sun never sees.
    if (shape != engine::Shape::Box || Vec3(caster.poseRows[1]) != Vec3(0, 1, 0))
        return caster;
    const float top = caster.poseRows[1].w + caster.sizeAndRadius.y / 2;
    Instance cut = caster;
    cut.sizeAndRadius.y = top - *height;
    cut.poseRows[1].w = (top + *height) / 2;
    return cut;
}

} // namespace host
