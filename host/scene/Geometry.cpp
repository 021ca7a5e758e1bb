/*
 * Builds a model of every shape at each level of detail, about one unit in size, into one shared
 * list of vertices and one of indices, and notes the range of indices that each model takes. A
 * fresh `Modeller` makes each model, either from flat faces, from an outline turned about y, or
 * from the patches of a rounded box. All of these end in `Polygon`, which splits into triangles,
 * settles their winding and drops slivers, and in `IndexOf`, which shares equal vertices within
 * the model. Roundings are kept in a vertex's inset, apart from its position, so that size and
 * radius can be applied separately.
 */
#include "host/scene/Geometry.h"

#include "engine/math/RandomGenerator.h"

#include <algorithm>

namespace host {
namespace {

using engine::Shape;

/// A point of the outline that is turned about y. In each vector x leads outwards and y up.
struct Rim {
    Vec2 position;
    // Need not have length 1, as `Lathe` normalises it after the turn.
    Vec2 normal;
    Vec2 inset{0};
};

// The small bonus settles near ties in favour of Y. The wedge's slope leans equally along y and z,
// and so counts as Y whatever the rounding errors.
Facing FacingOf(Vec3 normal)
{
    const Vec3 lean = glm::abs(normal);
    return lean.y + 0.01f >= std::max(lean.x, lean.z) ? Facing::Y : lean.x > lean.z ? Facing::X : Facing::Z;
}

/// Adds one model to a geometry.
class Modeller {
public:
    Modeller(Geometry& geometry, Detail detail) : geometry(geometry), detail(detail) {}

    void Build(Shape shape)
    {
        // The steps in a quarter of a circle, so a sphere's outline from pole to pole takes twice
        // as many.
        const int quarter = Choose(2, 3, 6);
        switch (shape) {
        case Shape::Box: return Prism({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
        case Shape::Wedge: return Prism({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}});
        case Shape::Rounded: return RoundedBox(Choose(1, 2, 4));
        case Shape::Sphere: return Lathe(Arc(-90, 90, quarter * 2, [](Vec2 n) { return Rim{n / 2.0f, n}; }));
        case Shape::Cylinder:
            Lathe({{{0.5f, -0.5f}, {1, 0}}, {{0.5f, 0.5f}, {1, 0}}});
            Lid(1);
            return Lid(-1);
        case Shape::Cone:
            // The side goes inwards by half a unit for each unit of height, so (1, 0.5) is square
            // to it. The middle ring lies on the same line: 0.76 above the base, x is 0.5 - 0.38 =
            // 0.12. It adds triangles near the tip without changing the outline.
            Lathe({{{0.5f, -0.5f}, {1, 0.5f}}, {{0.12f, 0.26f}, {1, 0.5f}}, {{0, 0.5f}, {1, 0.5f}}});
            return Lid(-1);
        case Shape::Dome:
            // The outline is a quarter of an ellipse, 0.5 wide and 1 high. Its normal is therefore
            // not `n` itself but leans further outwards, with y halved.
            Lathe(Arc(0, 90, quarter, [](Vec2 n) { return Rim{{n.x / 2, n.y - 0.5f}, {n.x, n.y / 2}}; }));
            return Lid(-1);
        case Shape::Puck:
            // All steps of a rounding share one position on the rim, and only their insets differ.
            // They run from one radius below the top, at (0, -1), to one radius in from the rim,
            // at (-1, 0), which is where the lids with an inset of -1 begin.
            RoundedColumn(Choose(1, 2, 3), [](Vec2 n, float end) {
                return Rim{{0.5f, end / 2}, n, n - Vec2(1, end)};
            });
            Lid(1, -1);
            return Lid(-1, -1);
        case Shape::Capsule:
            // The width of the caps follows the mesh's size but their height follows its radius,
            // so they are true half balls only if the radius is half the width.
            return RoundedColumn(quarter, [](Vec2 n, float end) {
                return Rim{{n.x / 2, end / 2}, n, {0, n.y - end}};
            });
        case Shape::Torus:
            // The tube's centre lies one radius inside the outline at 0.5, so its outermost point
            // stays there however thick the tube is.
            return Lathe(Arc(-180, 180, Choose(4, 6, 10), [](Vec2 n) {
                return Rim{{0.5f, 0}, n, n - Vec2(1, 0)};
            }));
        case Shape::Pyramid: return Pyramid();
        case Shape::Hexagon: return Hexagon();
        case Shape::Quad:
            for (const Vec3& normal : {engine::kUp, -engine::kUp})
                Face(Square(0), normal);
            return;
        case Shape::Rock: return Rock();
        }
    }

private:
    int Choose(int low, int medium, int high) const
    {
        // The order of the arguments has to match the order of `Detail`.
        return std::array{low, medium, high}[static_cast<int>(detail)];
    }

    static std::vector<Vec3> Square(float y)
    {
        return {{-0.5f, y, -0.5f}, {0.5f, y, -0.5f}, {0.5f, y, 0.5f}, {-0.5f, y, 0.5f}};
    }

    template <class Place>
    static std::vector<Rim> Arc(float fromDegrees, float toDegrees, int steps, Place place)
    {
        std::vector<Rim> outline;
        // Both ends are included, so there is one point more than there are steps.
        for (int i = 0; i <= steps; ++i) {
            const float angle = glm::radians(
                glm::mix(fromDegrees, toDegrees, static_cast<float>(i) / static_cast<float>(steps)));
            outline.push_back(place(Vec2(std::cos(angle), std::sin(angle))));
        }
        return outline;
    }

    /// Adds a convex polygon, turned the way that its normals point, less any sliver of no area.
    void Polygon(const std::vector<ShapeVertex>& corners)
    {
        // Points of a rounding can share a position and differ by inset alone, which would make
        // them look like slivers. Area and winding are therefore judged as on a mesh of size 1
        // with a radius of 0.2.
        const auto place = [](const ShapeVertex& vertex) { return vertex.position + vertex.inset * 0.2f; };
        // A fan from the first corner, which covers the polygon properly only because it is
        // convex.
        for (std::size_t i = 2; i < corners.size(); ++i) {
            const auto &a = corners[0], &b = corners[i - 1], &c = corners[i];
            const Vec3 area = glm::cross(place(b) - place(a), place(c) - place(a));
            // If the cross product points against the normals, b and c are swapped below. Callers
            // may thus list corners in either direction.
            const bool isClockwise = glm::dot(area, a.normal + b.normal + c.normal) > 0;
            // Where a turned outline touches the axis, two corners of a quad coincide and one of
            // its two triangles has no area.
            if (glm::length(area) > 1e-6f)
                for (const ShapeVertex& corner : {a, isClockwise ? b : c, isClockwise ? c : b})
                    geometry.indices.push_back(IndexOf(corner));
        }
    }

    std::uint16_t IndexOf(const ShapeVertex& vertex)
    {
        auto& vertices = geometry.vertices;
        // Searches this model's own vertices only. A miss gives the size of the whole list, which
        // is just the index that the appended vertex gets.
        const auto index =
            std::find(vertices.begin() + firstVertex, vertices.end(), vertex) - vertices.begin();
        if (index == std::ssize(vertices))
            vertices.push_back(vertex);
        // Indices count from the start of the shared list, so all models together must keep within
        // 65,536 vertices.
        return static_cast<std::uint16_t>(index);
    }

    /// A flat face on the side of its plane that `outwards` points to.
    void Face(const std::vector<Vec3>& points, Vec3 outwards)
    {
        // The first three points must not lie in one line. `outwards` need only be on the right
        // side of the plane, but not in it, since a sign of 0 would wipe out the normal.
        Vec3 normal = glm::normalize(glm::cross(points[1] - points[0], points[2] - points[0]));
        normal *= glm::sign(glm::dot(normal, outwards));
        std::vector<ShapeVertex> corners;
        corners.reserve(points.size());
        for (const Vec3& point : points)
            corners.push_back({point, {}, normal, static_cast<float>(FacingOf(normal)), 0});
        Polygon(corners);
    }

    /// Draws an anticlockwise outline of (z, y) points out along x.
    void Prism(const std::vector<Vec2>& outline)
    {
        // The index wraps, so the last side closes on the first point.
        const auto at = [&](std::size_t i, float x) {
            return Vec3(x, outline[i % outline.size()].y, outline[i % outline.size()].x);
        };
        // As the outline is anticlockwise, this product points away from it. The box's first edge
        // runs along z at the bottom, and the product points down.
        for (std::size_t i = 0; i < outline.size(); ++i)
            Face({at(i, -0.5f), at(i + 1, -0.5f), at(i + 1, 0.5f), at(i, 0.5f)},
                 glm::cross(engine::kRight, at(i + 1, 0) - at(i, 0)));
        for (const float x : {-0.5f, 0.5f}) {
            std::vector<Vec3> end;
            for (std::size_t i = 0; i < outline.size(); ++i)
                end.push_back(at(i, x));
            Face(end, {x, 0, 0});
        }
    }

    void Pyramid()
    {
        const auto base = Square(-0.5f);
        Face(base, -engine::kUp);
        for (std::size_t i = 0; i < 4; ++i)
            Face({base[i], base[(i + 1) % 4], {0, 0.5f, 0}}, engine::kUp);
    }

    void Hexagon()
    {
        constexpr int kSides = 6;
        const auto at = [](int corner, float y) {
            // The remainder gives corner 6 exactly the coordinates of corner 0, where a full turn
            // could differ by a rounding error.
            const float angle = static_cast<float>(corner % kSides) * glm::two_pi<float>() / kSides;
            return Vec3(std::cos(angle) / 2, y, std::sin(angle) / 2);
        };
        std::vector<Vec3> bottom, top;
        for (int i = 0; i < kSides; ++i) {
            Face({at(i, -0.5f), at(i + 1, -0.5f), at(i + 1, 0.5f), at(i, 0.5f)}, at(i, 0));
            bottom.push_back(at(i, -0.5f));
            top.push_back(at(i, 0.5f));
        }
        Face(bottom, -engine::kUp);
        Face(top, engine::kUp);
    }

    void Rock()
    {
        constexpr int kSides = 7;
        constexpr std::array<Vec2, 4> kRings{{{0.36f, -0.5f}, {0.5f, -0.15f}, {0.45f, 0.24f}, {0.25f, 0.5f}}};
        // The seed is fixed and `detail` plays no part here, so all three levels get the same
        // rock.
        engine::RandomGenerator random(11);
        std::array<std::vector<Vec3>, kRings.size()> rings;
        for (std::size_t ring = 0; ring < kRings.size(); ++ring) {
            for (int side = 0; side < kSides; ++side) {
                // Each ring is turned half a side further than the one below, so its corners stand
                // between those below and the gap fills with triangles.
                const float turn =
                    static_cast<float>(side) + static_cast<float>(ring) / 2 + random.Range(-0.18f, 0.18f);
                const float angle = turn * glm::two_pi<float>() / kSides;
                const float radius = kRings[ring].x * random.Range(0.88f, 1.0f);
                // The lift fades to 0 at a height of 0.5 either way, which keeps the first and
                // last ring level, as the flat faces that close them need. The ring at -0.15 can
                // move by up to 0.3 * 0.35 = 0.105.
                const float lift = random.Range(-0.3f, 0.3f) * (0.5f - std::abs(kRings[ring].y));
                rings[ring].emplace_back(radius * std::cos(angle), kRings[ring].y + lift,
                                         radius * std::sin(angle));
            }
        }
        Face(rings.front(), -engine::kUp);
        Face(rings.back(), engine::kUp);
        for (std::size_t ring = 1; ring < rings.size(); ++ring) {
            for (int side = 0; side < kSides; ++side) {
                const auto &below = rings[ring - 1], &above = rings[ring];
                const int next = (side + 1) % kSides;
                // A corner's own position serves as the outward direction, since the rock
                // surrounds the origin.
                Face({below[side], below[next], above[side]}, above[side]);
                Face({above[side], above[next], below[next]}, below[next]);
            }
        }
    }

    /// Turns `outline` about y. A texture is wrapped round it unless it is a flat lid.
    void Lathe(const std::vector<Rim>& outline, Facing facing = Facing::Around)
    {
        const int sides = Choose(8, 14, 28);
        const auto at = [&](const Rim& rim, int side) {
            const float around = static_cast<float>(side) / static_cast<float>(sides);
            // The quarter turn puts the start of the texture at -z; a quarter of the way round is
            // then +x.
            const float angle = (around - 0.25f) * glm::two_pi<float>();
            const auto turn = [&](Vec2 v) { return Vec3(v.x * std::cos(angle), v.y, v.x * std::sin(angle)); };
            return ShapeVertex{turn(rim.position), turn(rim.inset), glm::normalize(turn(rim.normal)),
                               static_cast<float>(facing), facing == Facing::Around ? around : 0};
        };
        // The last side ends at `sides`, not back at 0, so `around` reaches 1 there. Wrapping
        // would run the whole texture backwards across that side. The seam therefore has two sets
        // of vertices.
        for (std::size_t i = 1; i < outline.size(); ++i)
            for (int side = 0; side < sides; ++side)
                Polygon({at(outline[i - 1], side), at(outline[i - 1], side + 1), at(outline[i], side + 1),
                         at(outline[i], side)});
    }

    /// Closes the top (1) or the bottom (-1) of a turned shape.
    void Lid(float end, float inset = 0)
    {
        // The outline is a level line from the axis to the rim, which the turn makes into a disc.
        // It shares no vertices with the side, as its facing differs, and so the edge is not
        // smoothed over.
        Lathe({{{0, end / 2}, {0, end}}, {{0.5f, end / 2}, {0, end}, {inset, 0}}}, Facing::Y);
    }

    /// A quarter circle at the bottom and one at the top, joined by a straight side.
    void RoundedColumn(int steps, Rim (*place)(Vec2 normal, float end))
    {
        auto outline = Arc(-90, 0, steps, [&](Vec2 normal) { return place(normal, -1); });
        const auto top = Arc(0, 90, steps, [&](Vec2 normal) { return place(normal, 1); });
        // Both arcs have a point whose normal is (1, 0), and the strip that `Lathe` lays between
        // these two is the straight side.
        outline.insert(outline.end(), top.begin(), top.end());
        Lathe(outline);
    }

    /// Six faces, twelve edges of `steps` strips each, and eight corners that are eighths of a ball.
    void RoundedBox(int steps)
    {
        struct Point {
            Vec3 corner;
            Vec3 lean; ///< Towards the corner, axis by axis.
        };
        const auto patch = [&](std::initializer_list<Point> points) {
            // The sum of all leans gives the whole patch one facing, so the texture's direction
            // does not change within it.
            Vec3 lean(0);
            for (const Point& point : points)
                lean += point.lean;
            std::vector<ShapeVertex> corners;
            for (const Point& point : points) {
                // `corner` holds only 1 and -1 and so gives the normal its signs. At corner (1, 1,
                // 1) a lean of (1, 0, 0) gives an inset of (0, -1, -1): the point stays in the
                // face's plane and moves one radius in from both edges.
                const Vec3 normal = glm::normalize(point.lean) * point.corner;
                corners.push_back({point.corner / 2.0f, normal - point.corner, normal,
                                   static_cast<float>(FacingOf(lean)), 0});
            }
            Polygon(corners);
        };

        const glm::mat3 axes(1);
        for (int axis = 0; axis < 3; ++axis) {
            const Vec3 a = axes[axis], b = axes[(axis + 1) % 3], c = axes[(axis + 2) % 3];
            // Goes from `b` to `c` in whole steps. With two steps the weights are (2, 0), (1, 1)
            // and (0, 2), the same as along the border of a corner's patch, so strips and corners
            // meet without gaps.
            const auto lean = [&](int step) {
                return b * static_cast<float>(steps - step) + c * static_cast<float>(step);
            };
            for (const Vec3& side : {a, -a})
                patch({{side + b + c, a}, {side + b - c, a}, {side - b - c, a}, {side - b + c, a}});
            for (const Vec3& edge : {b + c, b - c, c - b, -b - c})
                for (int i = 0; i < steps; ++i)
                    patch({{edge + a, lean(i)},
                           {edge - a, lean(i)},
                           {edge - a, lean(i + 1)},
                           {edge + a, lean(i + 1)}});
        }
        for (int octant = 0; octant < 8; ++octant) {
            // Each bit of the number picks a side of one axis: 5 is 101 in binary and gives (1,
            // -1, 1).
            const Vec3 corner = Vec3(octant & 1, octant >> 1 & 1, octant >> 2) * 2.0f - 1.0f;
            // The three weights always add up to `steps` and form a triangular grid. Two steps
            // give three triangles from the first patch and one from the second, which fills the
            // gap between them.
            const auto at = [&](int x, int z) { return Point{corner, Vec3(x, steps - x - z, z)}; };
            for (int x = 0; x < steps; ++x) {
                for (int z = 0; x + z < steps; ++z) {
                    patch({at(x, z), at(x + 1, z), at(x, z + 1)});
                    if (x + z + 1 < steps)
                        patch({at(x + 1, z), at(x + 1, z + 1), at(x, z + 1)});
                }
            }
        }
    }

    Geometry& geometry;
    Detail detail;
    // Set when the modeller is made, so each model needs a new one. It reads `geometry`, which
    // must stay declared before it.
    std::ptrdiff_t firstVertex = std::ssize(geometry.vertices);
};

} // namespace

Geometry::Geometry()
{
    // `ModelOf` counts three models to a shape, so the entries have to come in the order of the
    // enum's values, without gaps. The shape of value 2 at high detail is model 2 * 3 + 2 = 8.
    for (const auto& entry : NamesOf(Shape{})) {
        for (const Detail detail : {Detail::Low, Detail::Medium, Detail::High}) {
            const std::size_t first = indices.size();
            Modeller(*this, detail).Build(entry.value);
            models.push_back({first, indices.size() - first});
        }
    }
}

} // namespace host
