#include "engine/canvas/Brush.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace engine {
namespace {

/// Room around a box for the fading of its edge, in its own units.
constexpr float kEdgeRoom = 1;

/// How far inside a box's outline its coverage is surely whole, beyond half a pixel, for the rounding of the
/// shader's sums.
constexpr float kWholeSlack = 0.25f;

/// The sides of the polygon that stands for each rounded corner.
constexpr int kCornerSides = 3;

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

/// Smaller by `inset` all round, as the part of the box that lies at least that far within its outline.
Rounded Inset(const Rounded& box, float inset)
{
    const float radius = std::min(box.radius, std::min(box.rect.Size().x, box.rect.Size().y) / 2);
    return {box.rect.Grown(-inset), std::max(radius - inset, 0.0f)};
}

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// Whether the corners run anticlockwise about a convex polygon, allowing sides of no length.
bool IsConvex(std::span<const Vec2> corners)
{
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 here = corners[i];
        const Vec2 next = corners[(i + 1) % corners.size()];
        const Vec2 after = corners[(i + 2) % corners.size()];
        if (Cross(next - here, after - next) < 0)
            return false;
    }
    return true;
}

/// Whether `point` lies strictly within the convex polygon that runs anticlockwise.
bool IsWithin(Vec2 point, std::span<const Vec2> corners)
{
    for (std::size_t i = 0; i < corners.size(); ++i)
        if (Cross(corners[(i + 1) % corners.size()] - corners[i], point - corners[i]) <= 0)
            return false;
    return true;
}

/// A polygon about a rounded box, anticlockwise from its upper right corner: `kCornerSides` points to each
/// corner, at the same angles whatever the box, so that one such polygon can ring another. With `outside`,
/// its sides touch the outline from without; otherwise its points lie on the outline.
std::array<Vec2, 4 * kCornerSides> Around(const Rounded& box, bool outside)
{
    const Vec2 half = box.rect.Size() / 2.0f;
    const float step = glm::half_pi<float>() / kCornerSides;
    const float reach = outside ? box.radius / std::cos(step / 2) : box.radius;
    std::array<Vec2, 4 * kCornerSides> points;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 side{corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1};
        const Vec2 middle = box.rect.Centre() + side * (half - box.radius);
        for (int i = 0; i < kCornerSides; ++i) {
            const float angle = (static_cast<float>(corner * kCornerSides + i) + 0.5f) * step;
            points[corner * kCornerSides + i] = middle + reach * Vec2(std::cos(angle), std::sin(angle));
        }
    }
    return points;
}

} // namespace

/// Convex, with room for a polygon about a box that has been cut twice.
struct Brush::Polygon {
    std::array<CanvasVertex, 4 * kCornerSides + 4> corners;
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

Brush::Brush(std::vector<CanvasVertex>& vertices, const Mat4& matrix, Color tint,
             std::optional<float> pixelsPerUnit)
    : vertices(vertices), matrix(matrix), tint(tint.ToVector())
{
    if (!pixelsPerUnit)
        return;
    // A unit of the graphic spans at least its matrix's smaller stretch on the screen.
    const float a = matrix[0].x, b = matrix[1].x, c = matrix[0].y, d = matrix[1].y;
    const float squares = a * a + b * b + c * c + d * d;
    const float determinant = a * d - b * c;
    const float larger = std::sqrt(
        (squares + std::sqrt(std::max(squares * squares - 4 * determinant * determinant, 0.0f))) / 2);
    const float smaller = larger > 0 ? std::abs(determinant) / larger : 0;
    if (smaller * *pixelsPerUnit > 0)
        unitsPerPixel = 1 / (smaller * *pixelsPerUnit);
}

void Brush::Triangle(Vec2 a, Vec2 b, Vec2 c, Color color)
{
    Polygon triangle;
    for (const Vec2& corner : {a, b, c})
        triangle.Add({.position = {corner, 0}, .kind = Number(CanvasVertex::Kind::Flat), .color = color});
    Add(triangle);
}

void Brush::Box(const Rect& rect, const BoxStyle& style, std::optional<Rounded> covered)
{
    const Vec2 half = rect.Size() / 2.0f;
    if (half.x <= 0 || half.y <= 0)
        return;

    // Veils and backdrops cover much of the screen, and have no use for the shading of a box's edge.
    if (style.radius == 0 && style.border == 0 && style.softness == 0 && !style.picture) {
        Quad(rect, {}, {.kind = Number(CanvasVertex::Kind::Flat), .color = style.top}, style.bottom);
        return;
    }

    const float room = kEdgeRoom + style.softness / 2;
    // A box shaded from top to bottom keeps its two triangles: its colours, found anew for other triangles,
    // would round to other values along some rows. So the polygon is of one colour.
    if (!style.picture && style.top == style.bottom && unitsPerPixel > 0 && unitsPerPixel / 2 <= room) {
        // The shader leaves clear what lies more than `room` outside the outline, and where the face is
        // clear, what lies more than half a pixel within the border; nor need it paint what the next box
        // covers.
        const float whole = unitsPerPixel / 2 + kWholeSlack;
        const bool isClear = style.top.a * tint.a == 0 && style.bottom.a * tint.a == 0;
        if (isClear && (style.border == 0 || style.borderColor.a == 0))
            return;
        std::optional<Rounded> hole;
        if (isClear)
            hole = Inset({rect, style.radius}, style.border + whole);
        else if (covered)
            hole = Inset(*covered, whole);
        Outline(rect, style, hole);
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

bool Brush::IsOpaque(const BoxStyle& style) const
{
    return !cut && tint.a == 1 && style.top.a == 1 && style.bottom.a == 1 &&
           (style.border == 0 || style.borderColor.a == 1) && style.softness == 0 && !style.picture;
}

/// Paints a box of one colour as a polygon about its outline, with the room for its edge, less `hole`, where
/// it leaves the screen as it is.
void Brush::Outline(const Rect& rect, const BoxStyle& style, std::optional<Rounded> hole)
{
    const Vec2 half = rect.Size() / 2.0f;
    const float radius = std::min(style.radius, std::min(half.x, half.y));
    const float room = kEdgeRoom + style.softness / 2;
    const Rect quad = rect.Grown(room);
    const CanvasVertex box{.shape = {half, radius, style.border},
                           .kind = Number(CanvasVertex::Kind::Box),
                           .softness = style.softness,
                           .color = style.top,
                           .borderColor = style.borderColor};
    const auto cornerAt = [&](Vec2 point) {
        CanvasVertex corner = box;
        corner.position = {point, 0};
        corner.offset = point - quad.Centre();
        return corner;
    };

    const auto outer = Around({quad, radius + room}, true);
    std::optional<std::array<Vec2, 4 * kCornerSides>> inner;
    if (hole && hole->rect.Size().x > 0 && hole->rect.Size().y > 0) {
        inner = Around(*hole, false);
        if (!std::ranges::all_of(*inner, [&outer](Vec2 point) { return IsWithin(point, outer); }))
            inner.reset();
    }
    if (!inner) {
        Polygon polygon;
        for (const Vec2& point : outer)
            polygon.Add(cornerAt(point));
        Add(polygon);
        return;
    }

    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        const std::array band{outer[i], outer[next], (*inner)[next], (*inner)[i]};
        if (!IsConvex(band)) {
            Outline(rect, style, std::nullopt);
            return;
        }
    }
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        Polygon band;
        for (const Vec2& point : {outer[i], outer[next], (*inner)[next], (*inner)[i]})
            band.Add(cornerAt(point));
        Add(band);
    }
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
