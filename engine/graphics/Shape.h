#pragma once

#include "engine/data/EnumNames.h"

namespace engine {

/// The solids that everything is built from. Each fills the unit cube about its object's origin.
enum class Shape {
    Box,
    Rounded, ///< A box whose edges are rounded by the mesh's bevel.
    Sphere,
    Cylinder, ///< Along y, like the four that follow.
    Puck,     ///< A cylinder whose rims are rounded by the mesh's bevel.
    Cone,
    Capsule, ///< Its ends stay round however long it is.
    Dome,
    Torus, ///< Lies flat; its height is the thickness of the tube.
    Pyramid,
    Hexagon, ///< A six-sided column along y, with corners on the x axis.
    Wedge,   ///< A ramp that rises towards +z.
    Quad,    ///< Lies flat and is seen from both sides.
    Rock,
};

inline constexpr std::size_t kShapeCount = static_cast<std::size_t>(Shape::Rock) + 1;

constexpr EnumNames<Shape, kShapeCount> NamesOf(Shape)
{
    using enum Shape;
    return {{{"box", Box},
             {"rounded", Rounded},
             {"sphere", Sphere},
             {"cylinder", Cylinder},
             {"puck", Puck},
             {"cone", Cone},
             {"capsule", Capsule},
             {"dome", Dome},
             {"torus", Torus},
             {"pyramid", Pyramid},
             {"hexagon", Hexagon},
             {"wedge", Wedge},
             {"quad", Quad},
             {"rock", Rock}}};
}

} // namespace engine
