#include "host/scene/OcclusionMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {
namespace {

using engine::Vec2;
using engine::Vec4;

constexpr float kOpen = std::numeric_limits<float>::infinity();

/// How far inside a face's edges, in cells, a cell's corners must lie. The driver snaps corners to a
/// fraction of a pixel and works in its own rounding; this is a few times more than both.
constexpr float kEdgeMargin = 0.01f;

/// A point of a face as the map sees it: its place in cells and the inverse of its depth, which is
/// linear across the picture where depth is not.
struct Seen {
    Vec2 cell;
    float nearness;
};

/// At most a quad cut by the near and the far plane.
struct Polygon {
    std::array<Vec4, 6> corners;
    int count = 0;
};

/// Keeps the part of `polygon` where `side` of a corner is not negative.
template <typename Side>
Polygon Cut(const Polygon& polygon, Side side)
{
    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const Vec4& from = polygon.corners[i];
        const Vec4& to = polygon.corners[(i + 1) % polygon.count];
        const float a = side(from);
        const float b = side(to);
        if (a >= 0)
            kept.corners[kept.count++] = from;
        if ((a < 0) != (b < 0))
            kept.corners[kept.count++] = from + (to - from) * (a / (a - b));
    }
    return kept;
}

} // namespace

void OcclusionMap::Begin(const Mat4& newViewProjection, Vec3 newEye, bool isPerspective)
{
    viewProjection = newViewProjection;
    eye = newEye;
    isOn = isPerspective;
    if (!isEmpty)
        std::ranges::fill(farthest, kOpen);
    isEmpty = true;
}

void OcclusionMap::AddBox(const Mat4& pose, Vec3 inset)
{
    if (!isOn)
        return;
    const Vec3 half = Vec3(0.5f) - inset;
    if (glm::any(glm::lessThanEqual(half, Vec3(0))))
        return;
    // The driver draws a solid's skin and cuts it at the near plane, which leaves a hole where the plane
    // passes through the solid. The faces of a sharp box are its skin and are cut alike; the faces inside
    // a rounded one are not, so such a box must lie wholly beyond the plane.
    if (inset != Vec3(0))
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 toCorner((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                (corner & 4) ? 0.5f : -0.5f);
            const Vec4 clip = viewProjection * (pose * Vec4(toCorner, 1));
            if (clip.z + clip.w <= 0)
                return;
        }
    const Vec3 center(pose[3]);
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            std::array<Vec3, 4> local{};
            for (int corner = 0; corner < 4; ++corner) {
                local[corner][axis] = sign * half[axis];
                local[corner][u] = (corner == 1 || corner == 2 ? 1.0f : -1.0f) * half[u];
                local[corner][v] = (corner >= 2 ? 1.0f : -1.0f) * half[v];
            }
            std::array<Vec3, 4> world{};
            for (int corner = 0; corner < 4; ++corner)
                world[corner] = Vec3(pose * Vec4(local[corner], 1));
            const Vec3 middle = (world[0] + world[2]) / 2.0f;
            Vec3 outward = glm::cross(world[1] - world[0], world[3] - world[0]);
            if (glm::dot(outward, middle - center) < 0)
                outward = -outward;
            if (glm::dot(outward, eye - middle) <= 0)
                continue; // Turned away, so the driver leaves it out.
            std::array<Vec4, 4> clip{};
            for (int corner = 0; corner < 4; ++corner)
                clip[corner] = viewProjection * Vec4(world[corner], 1);
            AddFace(clip);
        }
    }
}

void OcclusionMap::AddFace(const std::array<Vec4, 4>& corners)
{
    Polygon polygon;
    for (const Vec4& corner : corners)
        polygon.corners[polygon.count++] = corner;
    polygon = Cut(polygon, [](const Vec4& c) { return c.z + c.w; }); // The near plane.
    polygon = Cut(polygon, [](const Vec4& c) { return c.w - c.z; }); // The far plane.
    if (polygon.count < 3)
        return;

    std::array<Seen, 6> seen{};
    Vec2 low(kOpen);
    Vec2 high(-kOpen);
    for (int i = 0; i < polygon.count; ++i) {
        const Vec4& c = polygon.corners[i];
        if (c.w <= 0)
            return;
        seen[i] = {(Vec2(c) / c.w * 0.5f + 0.5f) * Vec2(kColumns, kRows), 1 / c.w};
        low = glm::min(low, seen[i].cell);
        high = glm::max(high, seen[i].cell);
    }

    if (!std::isfinite(low.x + low.y + high.x + high.y))
        return;

    // The nearness over the face, from the largest triangle of its corners.
    float area = 0;
    int widest = 1;
    for (int i = 1; i + 1 < polygon.count; ++i) {
        const Vec2 a = seen[i].cell - seen[0].cell;
        const Vec2 b = seen[i + 1].cell - seen[0].cell;
        const float twice = a.x * b.y - a.y * b.x;
        if (std::abs(twice) > std::abs(area)) {
            area = twice;
            widest = i;
        }
    }
    if (std::abs(area) < 1e-3f)
        return; // Seen edge on.
    const Seen& p = seen[0];
    const Seen& q = seen[widest];
    const Seen& r = seen[widest + 1];
    const Vec2 pq = q.cell - p.cell;
    const Vec2 pr = r.cell - p.cell;
    const float perX = ((q.nearness - p.nearness) * pr.y - (r.nearness - p.nearness) * pq.y) / area;
    const float perY = ((r.nearness - p.nearness) * pq.x - (q.nearness - p.nearness) * pr.x) / area;
    const float nearnessAtOrigin = p.nearness - perX * p.cell.x - perY * p.cell.y;

    // Where along a row of cell corners the face covers them, with the margin.
    float turn = 0;
    for (int i = 0; i < polygon.count; ++i) {
        const Vec2 a = seen[(i + 1) % polygon.count].cell - seen[i].cell;
        const Vec2 b = seen[(i + 2) % polygon.count].cell - seen[i].cell;
        turn += a.x * b.y - a.y * b.x;
    }
    const float winding = turn > 0 ? 1.0f : -1.0f;

    // A corner is inside an edge where winding * (edge.x * (y - start.y) - edge.y * (x - start.x)) is at
    // least the margin: along a row, that is an x at least or at most a bound that moves with y, or, for
    // a level edge, all of the row or none.
    struct Line {
        float perRow;
        float atNoRow;
    };
    std::array<Line, 6> lowest{};
    std::array<Line, 6> highest{};
    std::array<Line, 6> level{};
    int lows = 0;
    int highs = 0;
    int levels = 0;
    for (int i = 0; i < polygon.count; ++i) {
        const Vec2 start = seen[i].cell;
        const Vec2 edge = seen[(i + 1) % polygon.count].cell - start;
        const float length = glm::length(edge);
        if (length == 0)
            continue;
        const float slope = -winding * edge.y;
        const Line rest{winding * edge.x,
                        winding * (edge.y * start.x - edge.x * start.y) - kEdgeMargin * length};
        if (slope > 0)
            lowest[lows++] = {-rest.perRow / slope, -rest.atNoRow / slope};
        else if (slope < 0)
            highest[highs++] = {-rest.perRow / slope, -rest.atNoRow / slope};
        else
            level[levels++] = rest;
    }
    const auto span = [&](float y, float& from, float& to) {
        from = -kOpen;
        to = kOpen;
        for (int i = 0; i < lows; ++i)
            from = std::max(from, lowest[i].perRow * y + lowest[i].atNoRow);
        for (int i = 0; i < highs; ++i)
            to = std::min(to, highest[i].perRow * y + highest[i].atNoRow);
        for (int i = 0; i < levels; ++i)
            if (level[i].perRow * y + level[i].atNoRow < 0)
                to = -kOpen;
    };

    const int firstRow = static_cast<int>(std::ceil(std::max(low.y, 0.0f)));
    const int lastRow = static_cast<int>(std::floor(std::min(high.y, float(kRows)))); // Of corners.
    float belowFrom = 0;
    float belowTo = 0;
    if (firstRow <= lastRow)
        span(static_cast<float>(firstRow), belowFrom, belowTo);
    for (int row = firstRow; row < lastRow; ++row) {
        float aboveFrom = 0;
        float aboveTo = 0;
        span(static_cast<float>(row + 1), aboveFrom, aboveTo);
        const float from = std::max(belowFrom, aboveFrom);
        const float to = std::min(belowTo, aboveTo);
        belowFrom = aboveFrom;
        belowTo = aboveTo;
        if (!(from < to))
            continue;
        const int first = static_cast<int>(std::ceil(std::clamp(from, 0.0f, float(kColumns))));
        const int last = static_cast<int>(std::floor(std::clamp(to, 0.0f, float(kColumns)))) - 1; // Of cells.
        // Nearness is linear, so a cell's farthest point is one of its corners.
        const float cornerY = static_cast<float>(perY > 0 ? row : row + 1);
        for (int column = first; column <= last; ++column) {
            const float cornerX = static_cast<float>(perX > 0 ? column : column + 1);
            const float nearness = nearnessAtOrigin + perX * cornerX + perY * cornerY;
            if (nearness <= 0)
                continue;
            float& cell = farthest[row * kColumns + column];
            cell = std::min(cell, 1 / nearness);
            isEmpty = false;
        }
    }
}

bool OcclusionMap::Hides(const engine::Bounds& bounds) const
{
    if (!isOn || isEmpty)
        return false;
    float nearest = kOpen;
    Vec2 low(kOpen);
    Vec2 high(-kOpen);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 toCorner((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        const Vec4 c = viewProjection * Vec4(bounds.center + bounds.extents * toCorner, 1);
        if (c.z + c.w <= 0 || c.w <= 0)
            return false; // Reaches the eye's side of the near plane.
        nearest = std::min(nearest, c.w);
        const Vec2 cell = (Vec2(c) / c.w * 0.5f + 0.5f) * Vec2(kColumns, kRows);
        low = glm::min(low, cell);
        high = glm::max(high, cell);
    }
    if (!std::isfinite(low.x + low.y + high.x + high.y))
        return false;
    if (high.x < 0 || high.y < 0 || low.x >= kColumns || low.y >= kRows)
        return false; // Out of the picture, which is the frustum's to judge.
    const int firstColumn = static_cast<int>(std::max(low.x, 0.0f));
    const int lastColumn = static_cast<int>(std::min(high.x, kColumns - 1.0f));
    const int firstRow = static_cast<int>(std::max(low.y, 0.0f));
    const int lastRow = static_cast<int>(std::min(high.y, kRows - 1.0f));
    // Depths are compared with some room for the driver's rounding.
    const float behind = nearest * (1 - 1e-3f) - 1e-3f;
    for (int row = firstRow; row <= lastRow; ++row) {
        const float* cells = &farthest[row * kColumns];
        for (int column = firstColumn; column <= lastColumn; ++column)
            if (!(cells[column] < behind))
                return false;
    }
    return true;
}

std::span<const Vec4> OcclusionMap::OpenAreas()
{
    openAreas.clear();
    if (!isOn || isEmpty) {
        openAreas.emplace_back(-1, -1, 1, 1);
        return openAreas;
    }
    // Runs of open cells along each row, each grown upwards while the row above has the same run.
    const auto across = [](int cells, int of) {
        return static_cast<float>(cells) / static_cast<float>(of) * 2 - 1;
    };
    std::size_t rowBelow = 0; // Where the areas that reach the row below start.
    for (int row = 0; row < kRows; ++row) {
        const std::size_t rowStart = openAreas.size();
        const float bottom = across(row, kRows);
        const float top = across(row + 1, kRows);
        std::size_t below = rowBelow;
        for (int column = 0; column < kColumns;) {
            if (std::isfinite(farthest[row * kColumns + column])) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < kColumns && !std::isfinite(farthest[row * kColumns + column]))
                ++column;
            const float left = across(first, kColumns);
            const float right = across(column, kColumns);
            while (below < rowStart && openAreas[below].x < left)
                ++below;
            if (below < rowStart && openAreas[below].x == left && openAreas[below].z == right) {
                // The same run as below: the area below grows, and now ends in this row.
                Vec4 grown = openAreas[below];
                grown.w = top;
                openAreas[below] = Vec4(0, 0, 0, 0);
                openAreas.push_back(grown);
                ++below;
            } else {
                openAreas.emplace_back(left, bottom, right, top);
            }
        }
        rowBelow = rowStart;
    }
    std::erase_if(openAreas, [](const Vec4& area) { return area.x == area.z; });
    return openAreas;
}

} // namespace host
