/*
 * Turns a pose into what the instanced shader needs: unit axes, a position, a size and a corner
 * radius. The constructor splits the pose once, and the other methods only read the result. Bare
 * gives the geometry, and Dressed adds the surface and, if it has a picture, its layout.
 */
#include "host/scene/Solid.h"

#include <algorithm>

namespace host {
namespace {

using engine::Mapping;
using engine::Shape;

// The floor for every size, which keeps the later divisions by size away from zero.
constexpr float kThinnest = 1e-5f;

Detail DetailFor(float pixels, float mediumFrom, float highFrom)
{
    return pixels < mediumFrom ? Detail::Low : pixels < highFrom ? Detail::Medium : Detail::High;
}

} // namespace

Solid::Solid(Shape shape, const Mat4& pose, float bevel) : shape(shape), axes(pose), position(pose[3])
{
    for (int axis = 0; axis < 3; ++axis) {
        size[axis] = std::max(glm::length(axes[axis]), kThinnest);
        axes[axis] /= size[axis];
    }
    // A flattened shape has no y axis left to normalise, so it is rebuilt from the other two. A
    // pose scaled by (2, 0, 3) gets back the y axis (0, 1, 0).
    if (size.y == kThinnest)
        axes[1] = glm::cross(axes[2], axes[0]);

    // A mirrored shape would be turned inside out. Mirroring it back across x changes next to nothing.
    if (glm::determinant(axes) < 0)
        axes[0] = -axes[0];

    // A rounding can take up no more than half the smallest side: with sides 4, 1 and 2, a bevel
    // of 0.8 becomes 0.5.
    const float widest = std::min({size.x, size.y, size.z}) / 2;
    if (shape == Shape::Rounded || shape == Shape::Puck)
        radius = std::min(bevel, widest);
    else if (shape == Shape::Capsule || shape == Shape::Torus)
        radius = widest;
}

std::optional<Vec3> Solid::BoxInset() const
{
    if (shape == Shape::Box)
        return Vec3(0);
    if (shape == Shape::Rounded)
        return Vec3(radius) / size;
    return std::nullopt;
}

unsigned Solid::ModelAt(float pixelsPerUnit) const
{
    const float girth = std::max(size.x, size.z) * pixelsPerUnit;
    const float rounding = radius * pixelsPerUnit;
    switch (shape) {
    case Shape::Box:
    case Shape::Pyramid:
    case Shape::Hexagon:
    case Shape::Wedge:
    case Shape::Quad:
    case Shape::Rock: return Geometry::ModelOf(shape, Detail::Low);
    case Shape::Rounded:
        // A rounding under 1.5 pixels is dropped for the plain shape: a radius of 0.1 at 10 pixels
        // a unit is 1 pixel, so a box will do.
        return Geometry::ModelOf(rounding < 1.5f ? Shape::Box : shape, DetailFor(rounding, 7, 20));
    case Shape::Puck:
        return Geometry::ModelOf(rounding < 1.5f ? Shape::Cylinder : shape, DetailFor(girth, 18, 70));
    default: return Geometry::ModelOf(shape, DetailFor(girth, 18, 70));
    }
}

Instance Solid::Bare() const
{
    const glm::mat3 rows = glm::transpose(axes);
    return {.poseRows = {Vec4(rows[0], position.x), Vec4(rows[1], position.y), Vec4(rows[2], position.z)},
            .sizeAndRadius = Vec4(size, radius)};
}

Instance Solid::Dressed(const engine::Surface& surface, engine::Color tint, const Lamplight& lamplight) const
{
    Instance instance = Bare();
    instance.color = surface.color.ToVector() * tint.ToVector();
    instance.finish = {surface.glow, surface.gloss, surface.shade, surface.isAdditive ? 0 : 1};
    instance.lamplight = lamplight;
    instance.underglow = surface.underglow.ToVector();
    if (surface.mainTexture)
        LayTexture(surface, instance);
    return instance;
}

void Solid::LayTexture(const engine::Surface& surface, Instance& instance) const
{
    // The girth is that of a circle as wide as the mean of x and z. Repeats round it are whole, so
    // that the picture meets itself: at 2 by 2 with tiles of 1, 6.28 becomes 6.
    const float girth = (size.x + size.z) * glm::half_pi<float>();
    Vec4 repeats = Vec4(size, girth) / surface.tileSize;
    const Vec4 wholeRepeats = glm::max(glm::round(repeats), 1.0f);
    if (surface.mapping == Mapping::Stretch)
        repeats = {1, 1, 1, 3}; // Three times round keeps the picture about as wide as it is high.
    else if (surface.mapping == Mapping::Fit)
        repeats = wholeRepeats;
    else
        repeats.w = wholeRepeats.w;

    instance.textureScale = repeats / Vec4(size, 1);
    // Position times axes measures the position along the shape's own axes.
    instance.textureOrigin = Vec4(surface.mapping == Mapping::World ? position * axes : size / 2.0f, 0);
    // Whole repeats change nothing in a repeating picture, so 7.25 becomes 0.25 and the numbers
    // stay small.
    instance.textureOffset = Vec4(glm::fract(surface.textureOffset), 0, 0);
}

} // namespace host
