#pragma once

#include "engine/math/Math.h"

namespace engine {

/// Measures one point of a repeating picture against grids, pebbles and noise. Lengths are in picture widths.
struct Stencil {
    /// The part of a pattern that the point lies in.
    struct Cell {
        Vec2 offset; ///< From the cell's middle.
        Vec2 half;   ///< Half the cell's size.
        float luck;  ///< In [-1, 1), and the same all over the cell.

        float ShortSide() const { return 2 * glm::min(half.x, half.y); }

        /// How far inside the cell's outline the point is, were the corners rounded by `radius`.
        float Depth(float radius = 0) const;
    };

    struct Pebble {
        float depth;
        float luck;
    };

    /// Each row lies `stagger` cells further along than the one below.
    Cell Grid(Vec2 count, float stagger = 0) const;

    /// Irregular cells whose corners are rounded by `softness`.
    Pebble Pebbles(Vec2 count, float softness) const;

    /// Smooth, in about [-1, 1]. The frequencies are powers of two.
    float Noise(int across, int up, int layer = 0) const;

    /// This stencil a little way off, so that straight lines waver.
    Stencil Shaken(int frequency, float amount) const;

    /// 1 where `depth` is positive and 0 where it is negative, with a soft pixel between.
    float Inside(float depth) const { return glm::clamp(depth / pixel + 0.5f, 0.0f, 1.0f); }

    Vec2 uv;
    float pixel;
    int seed;
};

} // namespace engine
