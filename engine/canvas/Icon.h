#pragma once

#include "engine/canvas/Gradient.h"
#include "engine/data/DataAsset.h"
#include "engine/graphics/Image.h"

#include <optional>

namespace engine {

/// A small picture made of simple shapes, in a square that runs from 0 at the top left to 100.
class Icon final : public DataAsset {
public:
    /// Gives exactly one of its geometries. Angles run clockwise from the top.
    struct Figure {
        std::optional<Vec3> circle; ///< Centre and radius.
        std::optional<Vec4> box;    ///< Left, top, right and bottom.
        std::vector<float> polygon; ///< x, y, x, y, ...
        std::vector<float> line;
        std::vector<float> arc;  ///< Centre, radius, first and last angle.
        std::vector<float> star; ///< Centre, outer and inner radius, number of points.
        float width = 8;         ///< Of a line or an arc.
        float round = 0;         ///< The corners' radius. A polygon or a star grows by it.
        float turn = 0;          ///< About the icon's middle.
        int around = 1;          ///< How many copies stand evenly about the icon's middle.
        Gradient color;
        bool outlined = false; ///< Has an outline also where it lies on other figures.
        bool cut = false;      ///< Takes away from the figures before it.

        static void Describe(Fields<Figure>& fields);
    };

    std::vector<Figure> figures; ///< From the bottom up.
    float turn = 0;
    float outline = 0;
    Color outlineColor = kBlack;
    float fade = 0; ///< Over how much of the way from its middle to its rim the icon fades out.

    static void Describe(Fields<Icon>& fields);

    Image Paint(int pixels) const;
};

} // namespace engine
