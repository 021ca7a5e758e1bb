#pragma once

#include "engine/graphics/Material.h"
#include "host/scene/Geometry.h"

#include <optional>

namespace host {

/// The light of all lamps at one point, as if it came from one far away.
struct Lamplight {
    Vec4 color;
    Vec4 toLamp;
};

/// One shape as the vertex shader takes it.
struct Instance {
    std::array<Vec4, 3> poseRows; ///< Without the size.
    Vec4 sizeAndRadius;
    Vec4 color;
    Vec4 finish;        ///< Glow, gloss, shade, and how much of what lies behind it hides.
    Vec4 textureScale;  ///< Repeats a unit along each axis, then repeats round y.
    Vec4 textureOrigin; ///< In units along each axis.
    Vec4 textureOffset;
    Lamplight lamplight;
    Vec4 underglow;
};

/// A shape at a pose: what a mesh and a solid particle have in common.
class Solid {
public:
    Solid(engine::Shape shape, const Mat4& pose, float bevel);

    /// The simplest model that looks right at this scale.
    unsigned ModelAt(float pixelsPerUnit) const;

    /// For a box, how far its flat faces stop short of the unit cube's edges, along each axis in the cube's
    /// units: nothing for a sharp one. Other shapes have no faces to block a view with.
    std::optional<Vec3> BoxInset() const;

    /// The instance without a surface, which is all that a shadow needs.
    Instance Bare() const;

    Instance Dressed(const engine::Surface& surface, engine::Color tint, const Lamplight& lamplight) const;

private:
    void LayTexture(const engine::Surface& surface, Instance& instance) const;

    engine::Shape shape;
    Vec3 size;
    glm::mat3 axes;
    Vec3 position;
    float radius = 0;
};

} // namespace host
