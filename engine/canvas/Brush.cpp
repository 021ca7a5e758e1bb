#include "engine/canvas/Brush.h"

#include <glm/gtc/constants.hpp>

#include <array>

namespace engine {
namespace {

/// Room around a box for the fading of its edge, in its own units.
constexpr float kEdgeRoom = 1;

float Number(CanvasVertex::Kind kind)
{
    return static_cast<float>(kind);
}

Color Mix(Color from, Color to, float t)
{
    return Color::FromVector(glm::mix(from.ToVector(), to.ToVector(), t));
}

CanvasVertex Between(CanvasVertex from, const CanvasVertex& to, float t)
{
    from.position = glm::mix(from.position, to.position, t);
    from.offset = glm::mix(from.offset, to.offset, t);
    from.texel = glm::mix(from.texel, to.texel, t);
    from.color = Mix(from.color, to.color, t);
    return from;
}

} // namespace

/// Convex, with room for a quad that has been cut twice.
struct Brush::Polygon {
    std::array<CanvasVertex, 8> corners;
    std::size_t count = 0;

    void Add(const CanvasVertex& corner) { corners.at(count++) = corner; }

    /// The part on the side of the line through `point` that `normal` points to.
    Polygon Side(Vec2 point, Vec2 normal) const
    {
        Polygon kept;
        for (std::size_t i = 0; i < count; ++i) {
            const CanvasVertex& from = corners[i];
            const CanvasVertex& to = corners[(i + 1) % count];
            const float here = glm::dot(Vec2(from.position) - point, normal);
            const float there = glm::dot(Vec2(to.position) - point, normal);
            if (here >= 0)
                kept.Add(from);
            if (here * there < 0)
                kept.Add(Between(from, to, here / (here - there)));
        }
        return kept;
    }
};

Brush::Brush(std::vector<CanvasVertex>& vertices, const Mat4& matrix, Color tint)
    : vertices(vertices), matrix(matrix), tint(tint.ToVector())
{
}

void Brush::Triangle(Vec2 a, Vec2 b, Vec2 c, Color color)
{
    Polygon triangle;
    for (const Vec2& corner : {a, b, c})
        triangle.Add({.position = {corner, 0}, .kind = Number(CanvasVertex::Kind::Flat), .color = color});
    Add(triangle);
}

void Brush::Box(const Rect& rect, const BoxStyle& style)
{
    const Vec2 half = rect.Size() / 2.0f;
    if (half.x <= 0 || half.y <= 0)
        return;

    // Veils and backdrops cover much of the screen, and have no use for the shading of a box's edge.
    if (style.radius == 0 && style.border == 0 && style.softness == 0 && !style.picture) {
        Quad(rect, {}, {.kind = Number(CanvasVertex::Kind::Flat), .color = style.top}, style.bottom);
        return;
    }

    // A picture gets no room for its edge, where its neighbours in the atlas would show.
    Quad(style.picture ? rect : rect.Grown(kEdgeRoom + style.softness / 2), style.picture.value_or(Rect{}),
         {.shape = {half, std::min(style.radius, std::min(half.x, half.y)), style.border},
          .kind = Number(style.picture ? CanvasVertex::Kind::Picture : CanvasVertex::Kind::Box),
          .softness = style.softness,
          .color = style.top,
          .borderColor = style.borderColor},
         style.bottom);
}

void Brush::Glyph(const Rect& rect, const Rect& texels, float swell, Color color)
{
    Quad(rect, texels, {.shape = {swell, 0, 0, 0}, .kind = Number(CanvasVertex::Kind::Glyph), .color = color},
         color);
}

void Brush::Tint(Color color)
{
    tint *= color.ToVector();
}

void Brush::KeepSlice(Vec2 centre, float turns)
{
    const float angle = turns * glm::two_pi<float>();
    cut = Cut{centre, {1, 0}, {-std::cos(angle), std::sin(angle)}, turns > 0.5f};
}

void Brush::Quad(const Rect& rect, const Rect& texels, CanvasVertex top, Color bottom)
{
    Polygon quad;
    for (const Vec2& fraction : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        CanvasVertex corner = top;
        corner.position = {rect.At(fraction), 0};
        corner.offset = rect.At(fraction) - rect.Centre();
        corner.texel = texels.At(fraction);
        corner.color = Mix(bottom, top.color, fraction.y);
        quad.Add(corner);
    }
    Add(quad);
}

void Brush::Add(const Polygon& polygon)
{
    if (!cut) {
        Emit(polygon);
    } else if (cut->isUnion) {
        Emit(polygon.Side(cut->point, cut->first));
        Emit(polygon.Side(cut->point, -cut->first).Side(cut->point, cut->second));
    } else {
        Emit(polygon.Side(cut->point, cut->first).Side(cut->point, cut->second));
    }
}

void Brush::Emit(const Polygon& polygon)
{
    for (std::size_t last = 2; last < polygon.count; ++last)
        for (const std::size_t index : {std::size_t{0}, last - 1, last}) {
            CanvasVertex& vertex = vertices.emplace_back(polygon.corners[index]);
            vertex.position = matrix * Vec4(vertex.position, 1);
            vertex.color = Color::FromVector(vertex.color.ToVector() * tint);
            vertex.borderColor = Color::FromVector(vertex.borderColor.ToVector() * tint);
        }
}

} // namespace engine
