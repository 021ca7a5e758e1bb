#pragma once

#include "engine/graphics/Shape.h"
#include "host/scene/View.h"

#include <cstdint>
#include <vector>

namespace host {

enum class Detail { Low, Medium, High };

/// The axis along which a texture is laid on a face, or that it is wrapped round y.
enum class Facing { X, Y, Z, Around };

struct ShapeVertex {
    Vec3 position; ///< Stretched by the mesh's size.
    Vec3 inset;    ///< Added in proportion to the mesh's radius, so that roundings do not stretch.
    Vec3 normal;
    float facing;
    float around; ///< From 0 to 1 about y.

    bool operator==(const ShapeVertex&) const = default;
};

/// The triangles of every shape at every level of detail, clockwise as seen from outside.
struct Geometry {
    struct Range {
        std::size_t first;
        std::size_t count;
    };

    Geometry();

    /// An index into `models`.
    static unsigned ModelOf(engine::Shape shape, Detail detail)
    {
        return static_cast<unsigned>(shape) * 3 + static_cast<unsigned>(detail);
    }

    std::vector<ShapeVertex> vertices;
    std::vector<std::uint16_t> indices;
    std::vector<Range> models;
};

} // namespace host
