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

/// A rounded box's outline, for what another box will cover.
struct Rounded {
    Rect rect;
    float radius = 0;
};

/// What a graphic paints with. It takes points in the graphic's own space and adds triangles to a list.
class Brush {
public:
    /// Every colour painted is multiplied by `tint`. Where it is known how many pixels of the screen a unit
    /// of the canvas spans, boxes leave out what they would paint clear.
    Brush(std::vector<CanvasVertex>& vertices, const Mat4& matrix, Color tint,
          std::optional<float> pixelsPerUnit = std::nullopt);

    void Triangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    /// Within `covered`, the next box will be painted opaque over this one, so this one may leave it out.
    void Box(const Rect& rect, const BoxStyle& style, std::optional<Rounded> covered = std::nullopt);

    /// Whether the box would be painted opaque wherever it is wholly inside its outline, so that what lies
    /// under that part of it need not be painted.
    bool IsOpaque(const BoxStyle& style) const;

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
    void Outline(const Rect& rect, const BoxStyle& style, std::optional<Rounded> hole);
    void Add(const Polygon& polygon);
    void Emit(const Polygon& polygon);

    std::vector<CanvasVertex>& vertices;
    Mat4 matrix;
    Vec4 tint;
    std::optional<Cut> cut;
    float unitsPerPixel = 0; ///< At most, in the graphic's own units; zero where it is not known.
};

} // namespace engine
