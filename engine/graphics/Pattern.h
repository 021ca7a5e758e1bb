#pragma once

#include "engine/data/EnumNames.h"
#include "engine/math/Math.h"

namespace engine {

class Texture;

enum class Pattern {
    Plaster,
    Brick,
    Tile,
    Plank,
    Crate,
    Metal,
    Grate,
    Stone,
    Grass,
    Lava,
    Water,
    Hazard,
    Stripes,
    Checks,
    Plaid,
    Dots,
    Stars,
    Camouflage,
    Arrows,
};

constexpr EnumNames<Pattern, 19> NamesOf(Pattern)
{
    using enum Pattern;
    return {{{"plaster", Plaster},
             {"brick", Brick},
             {"tile", Tile},
             {"plank", Plank},
             {"crate", Crate},
             {"metal", Metal},
             {"grate", Grate},
             {"stone", Stone},
             {"grass", Grass},
             {"lava", Lava},
             {"water", Water},
             {"hazard", Hazard},
             {"stripes", Stripes},
             {"checks", Checks},
             {"plaid", Plaid},
             {"dots", Dots},
             {"stars", Stars},
             {"camouflage", Camouflage},
             {"arrows", Arrows}}};
}

/// What a pattern shows at one point.
struct PatternPoint {
    float accent = 0; ///< From the texture's colour at 0 to its accent at 1.
    float tone = 0;   ///< Lighter above 0, darker below.
    float height = 0; ///< In texture widths; slopes are lit from the upper left.
};

/// The pattern of `recipe` at `uv` in the unit square.
PatternPoint SamplePattern(const Texture& recipe, Vec2 uv);

} // namespace engine
