#pragma once

#include "engine/canvas/DrawList.h"
#include "engine/math/Rect.h"

#include <optional>

namespace engine {

/// A rounded box, shaded from top to bottom.
struct BoxStyle {
    Color top = kWhite;
    Color bottom = kWhite;
    float radius = 0;
    float border = 0;
    Color borderColor = kBlack;
    float softness = 0;
    std::optional<Rect> picture; ///< Texels of the atlas, stretched over the box.
};

/// What a graphic paints with. It takes points in the graphic's own space and adds triangles to a list.
class Brush {
public:
    /// Every colour painted is multiplied by `tint`.
    Brush(std::vector<CanvasVertex>& vertices, const Mat4& matrix, Color tint);

    void Triangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    void Box(const Rect& rect, const BoxStyle& style);

    /// The glyph is drawn `swell` texels fatter all round.
    void Glyph(const Rect& rect, const Rect& texels, float swell, Color color);

    void Tint(Color color);

    /// From now on paints only to the side of the line through `point` that `normal` points to.
    void KeepSide(Vec2 point, Vec2 normal) { cut = Cut{point, normal, Vec2(0), false}; }

    /// From now on paints only the slice about `centre` that runs clockwise from the top for `turns`.
    void KeepSlice(Vec2 centre, float turns);

private:
    /// Two half planes through one point, of which either the overlap or the union is kept.
    struct Cut {
        Vec2 point{0};
        Vec2 first{0};
        Vec2 second{0}; ///< Zero keeps everything.
        bool isUnion = false;
    };

    struct Polygon;

    void Quad(const Rect& rect, const Rect& texels, CanvasVertex top, Color bottom);
    void Add(const Polygon& polygon);
    void Emit(const Polygon& polygon);

    std::vector<CanvasVertex>& vertices;
    Mat4 matrix;
    Vec4 tint;
    std::optional<Cut> cut;
};

} // namespace engine
