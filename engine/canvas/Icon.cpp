/*
 * Turns simple figures into an antialiased square image by measuring distances. Each figure, once
 * per copy, becomes an Outline, a path with a radius, whose points are turned about the icon's
 * middle. Sheet then blends it into its cells, where it gathers a colour and the distance from the
 * joint silhouette. Only when all figures are in does Finish use that distance to lay the outline
 * beneath them, apply the fade and write the image. The order of the figures matters, since a
 * later one covers or cuts what is already there.
 */
#include "engine/canvas/Icon.h"

#include "engine/data/Fields.h"
#include "engine/math/Rect.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

constexpr float kSide = 100;
constexpr Vec2 kMiddle{kSide / 2};
constexpr float kArcStep = 12;

/// What every figure comes down to: all that lies within `radius` of a path or of its inside.
struct Outline {
    std::vector<Vec2> points;
    bool isClosed = false;
    float radius = 0;

    /// Negative inside.
    float DistanceTo(Vec2 point) const
    {
        // Needs at least one point. A circle has just one, so the loop is skipped and this
        // distance is the whole answer.
        float nearest = glm::distance(point, points.front());
        bool isInside = false;
        // A closed path also has the edge from its last point back to its first; an open one stops
        // a point earlier.
        for (std::size_t i = 0; i + (isClosed ? 0 : 1) < points.size(); ++i) {
            const Vec2 from = points[i];
            const Vec2 to = points[(i + 1) % points.size()];
            const Vec2 edge = to - from;
            // How far along the edge the nearest spot lies, before it is clamped to the ends. The
            // lower bound keeps coinciding points from dividing by zero.
            const float along = glm::dot(point - from, edge) / std::max(glm::dot(edge, edge), 1e-6f);
            nearest = std::min(nearest, glm::distance(point, from + edge * std::clamp(along, 0.0f, 1.0f)));
            // Each edge that crosses the point's height to its right flips the answer, so an odd
            // number of crossings means inside. Level edges fail the test, so edge.y is not zero
            // in the division.
            if (isClosed && (from.y > point.y) != (to.y > point.y))
                isInside ^= point.x < from.x + edge.x * (point.y - from.y) / edge.y;
        }
        return (isInside ? -nearest : nearest) - radius;
    }

    Rect Extent() const
    {
        Rect extent{points.front(), points.front()};
        for (const Vec2& point : points)
            extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
        return extent.Grown(radius);
    }
};

// As y runs down, positive degrees turn clockwise: {0, -10} by 90 becomes {10, 0}, from the top to
// the right.
Vec2 Turned(Vec2 offset, float degrees)
{
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine};
}

std::vector<Vec2> Paired(std::span<const float> numbers)
{
    std::vector<Vec2> points;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

// The steps are at most kArcStep degrees each, and the last point falls on the last angle. From 0
// to 90 there are 1 + 7 = 8 steps of 11.25 degrees, hence 9 points.
Outline ArcOutline(std::span<const float> arc, float width)
{
    Outline outline{.radius = width / 2};
    const int steps = 1 + static_cast<int>(std::abs(arc[4] - arc[3]) / kArcStep);
    for (int i = 0; i <= steps; ++i)
        outline.points.push_back(Vec2(arc[0], arc[1]) +
                                 Turned({0, -arc[2]}, glm::mix(arc[3], arc[4], float(i) / float(steps))));
    return outline;
}

// Outer and inner corners take turns, beginning with an outer one at the top. Five points give ten
// corners, 36 degrees apart.
Outline StarOutline(std::span<const float> star, float round)
{
    Outline outline{.isClosed = true, .radius = round};
    for (int i = 0; i < 2 * static_cast<int>(star[4]); ++i)
        outline.points.push_back(Vec2(star[0], star[1]) + Turned({0, -star[2 + i % 2]}, 180 * i / star[4]));
    return outline;
}

Outline OutlineOf(const Icon::Figure& figure)
{
    if (figure.circle)
        return {{Vec2(*figure.circle)}, false, figure.circle->z};
    if (figure.box) {
        // The path is drawn in by the radius that DistanceTo adds again, so the box keeps its
        // stated edges: 10 to 90 with a round of 5 becomes a path from 15 to 85.
        const Vec4 box = *figure.box + Vec4(1, 1, -1, -1) * figure.round;
        return {{{box.x, box.y}, {box.z, box.y}, {box.z, box.w}, {box.x, box.w}}, true, figure.round};
    }
    if (!figure.polygon.empty())
        return {Paired(figure.polygon), true, figure.round};
    if (!figure.line.empty())
        return {Paired(figure.line), false, figure.width / 2};
    return figure.arc.empty() ? StarOutline(figure.star, figure.round) : ArcOutline(figure.arc, figure.width);
}

// OutlineOf and the functions it calls index these lists unchecked and take a star for granted
// when nothing else is given, so they rely on this test.
bool IsWellFormed(const Icon::Figure& figure)
{
    const int given = figure.circle.has_value() + figure.box.has_value() + !figure.polygon.empty() +
                      !figure.line.empty() + !figure.arc.empty() + !figure.star.empty();
    const auto isPath = [](const auto& numbers) { return numbers.size() >= 4 && numbers.size() % 2 == 0; };
    return given == 1 && (figure.circle || figure.box || isPath(figure.polygon) || isPath(figure.line) ||
                          figure.arc.size() == 5 || (figure.star.size() == 5 && figure.star[4] >= 2));
}

/// An icon being painted: for each pixel its colour so far and its distance from the silhouette.
class Sheet {
public:
    // A pixel is measured in icon units: at a size of 50 it is 2 wide. The size must be above 0.
    Sheet(const Icon& icon, int size) : icon(icon), size(size), pixel(kSide / size), cells(size * size) {}

    void Add(const Icon::Figure& figure, const Outline& outline)
    {
        const Rect extent = outline.Extent();
        // Beyond the outline and one more pixel the figure leaves no ink, so those cells can be
        // skipped.
        const Rect reach = extent.Grown(icon.outline + pixel);
        const glm::ivec2 first = glm::clamp(glm::ivec2(reach.min / pixel), 0, size);
        const glm::ivec2 end = glm::clamp(glm::ivec2(reach.max / pixel) + 1, 0, size);
        for (int y = first.y; y < end.y; ++y)
            for (int x = first.x; x < end.x; ++x) {
                const Vec2 point = (Vec2(x, y) + 0.5f) * pixel;
                // Taken from the bounds of the outline as already turned, so a gradient runs
                // straight down the icon however its figure is turned.
                const float down = std::clamp((point.y - extent.min.y) / extent.Size().y, 0.0f, 1.0f);
                Add(figure, outline.DistanceTo(point), down, cells[y * size + x]);
            }
    }

    Image Finish() const
    {
        Image image(size, size);
        for (int i = 0; i < size * size; ++i) {
            const Cell& cell = cells[i];
            Vec4 sum = cell.color;
            // The outline follows the joined silhouette and goes beneath all the figures, so it
            // shows around them and through translucent ones.
            if (icon.outline > 0)
                sum = Over(sum, Ink(icon.outlineColor.ToVector(), cell.distance - icon.outline));
            // Scales all four channels alike, as the colour already has its alpha multiplied in.
            sum *= Strength((Vec2(i % size, i / size) + 0.5f) * pixel);
            // Divides the alpha out again, which an empty pixel can't have done to it. The rows
            // are flipped, so the icon's top row becomes the image's last.
            if (sum.a > 0)
                image.Set(i % size, size - 1 - i / size, Color::FromVector({Vec3(sum) / sum.a, sum.a}));
        }
        return image;
    }

private:
    struct Cell {
        Vec4 color{0}; ///< With its alpha multiplied in.
        // A cell that no figure has reached counts as far outside.
        float distance = kSide;
    };

    static Vec4 Over(Vec4 top, Vec4 bottom) { return top + bottom * (1 - top.a); }

    // A ramp one pixel wide across the edge: half a pixel inside gives 1, the edge itself 0.5 and
    // half a pixel outside 0.
    float Coverage(float distance) const { return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f); }
    Vec4 Ink(Vec4 color, float distance) const { return Vec4(Vec3(color), 1) * color.a * Coverage(distance); }

    float Strength(Vec2 point) const
    {
        // 1 in the middle, 0 on the circle that touches the sides and negative in the corners,
        // which fade out wholly. With a fade of 0.5 the icon is at full strength up to 25 units
        // from its middle. A fade of 0 is kept from smoothstep, which needs two different edges.
        const float fromRim = 1 - glm::distance(point, kMiddle) / kMiddle.x;
        return icon.fade > 0 ? glm::smoothstep(0.0f, icon.fade, fromRim) : 1;
    }

    void Add(const Icon::Figure& figure, float distance, float down, Cell& cell) const
    {
        if (figure.cut) {
            // The larger of the two distances takes one shape from the other, so the outline also
            // follows the hole. A cell 10 deep in the silhouette and 3 deep in the cut ends up 3
            // outside.
            cell = {cell.color * (1 - Coverage(distance)), std::max(cell.distance, -distance)};
            return;
        }
        // Laid down before the figure's own colour, so it covers the figures below but not this
        // one.
        if (figure.outlined)
            cell.color = Over(Ink(icon.outlineColor.ToVector(), distance - icon.outline * 0.75f), cell.color);
        const Vec4 color = glm::mix(figure.color.top.ToVector(), figure.color.bottom.ToVector(), down);
        cell = {Over(Ink(color, distance), cell.color), std::min(cell.distance, distance)};
    }

    const Icon& icon;
    int size;
    float pixel;
    std::vector<Cell> cells;
};

} // namespace

void Icon::Figure::Describe(Fields<Figure>& fields)
{
    fields.Optional("circle", &Figure::circle);
    fields.Optional("box", &Figure::box);
    fields.Optional("polygon", &Figure::polygon);
    fields.Optional("line", &Figure::line);
    fields.Optional("arc", &Figure::arc);
    fields.Optional("star", &Figure::star);
    fields.Optional("width", &Figure::width);
    fields.Optional("round", &Figure::round);
    fields.Optional("turn", &Figure::turn);
    fields.Optional("around", &Figure::around);
    fields.Optional("color", &Figure::color);
    fields.Optional("outlined", &Figure::outlined);
    fields.Optional("cut", &Figure::cut);
    fields.Check("a figure is one whole circle, box, polygon, line, arc or star", IsWellFormed);
    fields.Check("around must be from 1 to 360",
                 [](const Figure& figure) { return figure.around >= 1 && figure.around <= 360; });
}

void Icon::Describe(Fields<Icon>& fields)
{
    fields.Required("figures", &Icon::figures);
    fields.Optional("turn", &Icon::turn);
    fields.Optional("outline", &Icon::outline);
    fields.Optional("outlineColor", &Icon::outlineColor);
    fields.Optional("fade", &Icon::fade);
}

// Turns only the points, which is enough because a radius looks the same from all sides. The three
// turns add up, so with `around` at 4 the copies stand 0, 90, 180 and 270 degrees further on. The
// outline is made anew for each copy, as its points are turned in place.
Image Icon::Paint(int pixels) const
{
    Sheet sheet(*this, pixels);
    for (const Figure& figure : figures)
        for (int copy = 0; copy < figure.around; ++copy) {
            Outline outline = OutlineOf(figure);
            for (Vec2& point : outline.points)
                point = kMiddle + Turned(point - kMiddle, turn + figure.turn + 360.0f * copy / figure.around);
            sheet.Add(figure, outline);
        }
    return sheet.Finish();
}

} // namespace engine
