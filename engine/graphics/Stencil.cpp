/*
 * Measures one point of a picture against grids, pebbles and noise, the raw material for painted
 * patterns. Cells get their chances from a hash of their place, wrapped at `count`, so a pattern
 * meets itself at the picture's edges. Results depend on the stencil's own fields and the
 * arguments alone.
 */
#include "engine/graphics/Stencil.h"

#include <stb/stb_perlin.h>

#include <array>
#include <cstdint>

namespace engine {
namespace {

/// Three chances in [-1, 1) for a cell of a grid that repeats every `count` cells.
Vec3 LuckOf(Vec2 cell, Vec2 count, int seed)
{
    const glm::uvec2 wrapped(glm::mod(cell, count));
    std::uint32_t bits = wrapped.x * 0x9e3779b1U + wrapped.y * 0x85ebca77U + (seed + 1U) * 0xc2b2ae3dU;
    bits = (bits ^ bits >> 16) * 0x7feb352dU;
    bits = (bits ^ bits >> 15) * 0x846ca68bU;
    bits ^= bits >> 16;
    // Each chance takes ten bits: 0 gives -1 and 1023 gives about 0.998.
    return Vec3(bits & 1023, bits >> 10 & 1023, bits >> 20 & 1023) / 512.0f - 1.0f;
}

float SmoothMin(float a, float b, float softness)
{
    // `softness` divides, so it must be above zero. Where a equals b the result dips lowest, a
    // quarter of `softness` below both.
    const float overlap = glm::max(softness - glm::abs(a - b), 0.0f) / softness;
    return glm::min(a, b) - overlap * overlap * softness / 4;
}

} // namespace

float Stencil::Cell::Depth(float radius) const
{
    const Vec2 beyond = glm::abs(offset) - half + radius;
    return radius - glm::length(glm::max(beyond, 0.0f)) - glm::min(glm::max(beyond.x, beyond.y), 0.0f);
}

Stencil::Cell Stencil::Grid(Vec2 count, float stagger) const
{
    Vec2 point = glm::fract(uv) * count;
    // The rows join across the top edge only when count.y * stagger is whole: 4 rows at 0.5 shift
    // by 2 cells.
    point.x += glm::floor(point.y) * stagger;
    return {(glm::fract(point) - 0.5f) / count, 0.5f / count, LuckOf(glm::floor(point), count, seed).x};
}

Stencil::Pebble Stencil::Pebbles(Vec2 count, float softness) const
{
    const Vec2 point = uv * count;
    std::array<Vec2, 9> ways; // To the middles of the cells around.
    Vec2 nearest(9);
    float luck = 0;
    for (int i = 0; i < 9; ++i) {
        const Vec2 cell = glm::floor(point) + Vec2(i % 3 - 1, i / 3 - 1);
        const Vec3 chances = LuckOf(cell, count, seed);
        // The 0.34 keeps a middle between 0.16 and 0.84 of its cell.
        ways[i] = (cell + 0.5f + Vec2(chances) * 0.34f - point) / count;
        if (glm::dot(ways[i], ways[i]) < glm::dot(nearest, nearest)) {
            nearest = ways[i];
            luck = chances.z;
        }
    }

    float depth = 1;
    // Projecting the midpoint on the line between two middles gives the distance to the wall
    // halfway: middles at -0.1 and 0.3 put it 0.1 away. The nearest is skipped, as its zero
    // difference has no direction.
    for (const Vec2& way : ways)
        if (way != nearest)
            depth =
                SmoothMin(depth, glm::dot((way + nearest) / 2.0f, glm::normalize(way - nearest)), softness);
    return {depth, luck};
}

float Stencil::Noise(int across, int up, int layer) const
{
    const Vec2 point = uv * Vec2(across, up);
    return 1.5f * stb_perlin_noise3_seed(point.x, point.y, 0.37f, across, up, 0, seed + layer * 31);
}

Stencil Stencil::Shaken(int frequency, float amount) const
{
    return {uv + amount * Vec2(Noise(frequency, frequency, 1), Noise(frequency, frequency, 2)), pixel, seed};
}

} // namespace engine
