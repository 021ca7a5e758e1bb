/*
 * Works out what a patterned texture shows at a single point, from the recipe and `uv` alone, with
 * no state kept between points. SamplePattern sets up a stencil, settles the width and hands over
 * to one function for each material. Those with raised pieces measure how deep the point lies
 * inside a piece and let Slab turn that depth into accent, tone and height. The flat prints go
 * through Print, which gives an accent only. Lengths are in texture widths, mostly as fractions of
 * a cell's side, so details shrink as the count grows.
 */
#include "engine/graphics/Pattern.h"

#include "engine/graphics/Stencil.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

/// The height of a slab whose edge rounds off over `bevel`.
float Cushion(float depth, float bevel)
{
    // Steep at the edge and level from `bevel` inwards. With bevel 0.1, depths of 0, 0.05 and 0.1
    // give heights of 0, 0.045 and 0.06. The bevel must be above 0.
    const float rest = 1 - glm::clamp(depth / bevel, 0.0f, 1.0f);
    return bevel * (1 - rest * rest) * 0.6f;
}

/// Soft-edged patches, as a wide brush leaves them.
float Dabs(const Stencil& stencil, int frequency)
{
    // Runs from -0.5 to 0.5, so as a tone it lightens and darkens equally. Callers that need 0 to
    // 1 add the half back.
    return glm::smoothstep(0.1f, 0.22f, stencil.Noise(frequency, frequency, 3)) - 0.5f;
}

float Stud(Vec2 offset, float radius)
{
    // A bevel as wide as the radius makes a full dome, 0.9 of the radius high. Beyond the radius
    // it is 0, so it can be added to any height.
    return Cushion(radius - glm::length(offset), radius) * 1.5f;
}

PatternPoint Slab(const Stencil& stencil, float depth, float bevel, float tone)
{
    // Outside the face the joint shows the plain accent: the tone fades out with the face, and the
    // height is 0 at negative depth.
    const float face = stencil.Inside(depth);
    return {1 - face, tone * face, Cushion(depth, bevel)};
}

PatternPoint Plaster(const Stencil& stencil)
{
    const float speck = glm::smoothstep(0.7f, 0.85f, stencil.Noise(32, 32));
    return {speck * 0.25f, Dabs(stencil.Shaken(16, 0.015f), 4) * 0.035f + stencil.Noise(8, 8) * 0.015f, 0};
}

PatternPoint Brick(const Stencil& stencil, Vec2 count, float joint)
{
    const auto cell = stencil.Shaken(8, 0.003f).Grid(count, 0.5f);
    const float side = cell.ShortSide();
    // Each neighbour gives up half the joint. With side 0.25 and joint 0.08 that is 0.01 each, a
    // gap of 0.02 in all.
    return Slab(stencil, cell.Depth(side * 0.2f) - side * joint / 2, side * 0.14f,
                cell.luck * 0.085f + Dabs(stencil, 8) * 0.035f);
}

PatternPoint Tile(const Stencil& stencil, Vec2 count, float joint)
{
    const auto cell = stencil.Grid(count);
    const float side = cell.ShortSide();
    return Slab(stencil, cell.Depth(side * 0.1f) - side * joint / 2, side * 0.07f,
                cell.luck * 0.045f + Dabs(stencil, 8) * 0.02f);
}

float Grain(const Stencil& stencil, float luck)
{
    // Moves the sample by `luck`, so that boards with different luck do not share one grain.
    const Stencil along{stencil.uv + Vec2(luck, 0), stencil.pixel, stencil.seed};
    // The two frequencies lie far apart, which draws the noise out into streaks. The first term
    // only darkens.
    return -0.07f * glm::smoothstep(0.2f, 0.45f, along.Noise(2, 64)) + along.Noise(2, 16, 1) * 0.03f;
}

PatternPoint Plank(const Stencil& stencil, Vec2 count, float joint)
{
    const auto cell = stencil.Grid(count, 0.37f);
    const float side = cell.ShortSide();
    PatternPoint point = Slab(stencil, cell.Depth(side * 0.1f) - side * joint / 2, side * 0.1f,
                              cell.luck * 0.07f + Grain(stencil, cell.luck));
    // The absolute value folds the four quarters of the board together, so one position makes four
    // nails: `side` / 4 from the ends and `side` / 5 from the middle line.
    const Vec2 fromNail = glm::abs(cell.offset) - Vec2(cell.half.x - side * 0.25f, side * 0.2f);
    point.accent += 0.8f * stencil.Inside(side * 0.05f - glm::length(fromNail));
    return point;
}

PatternPoint Crate(const Stencil& stencil, Vec2 count, float frame)
{
    constexpr float kGap = 0.012f;
    const auto face = stencil.Grid({1, 1});
    const float inFrame = frame - face.Depth();
    // 0.707 turns the difference of x and y into the distance from the diagonal.
    const float inBrace = frame / 2 - glm::abs(face.offset.x - face.offset.y) * 0.707f;
    // The brace stops `kGap` short of the frame. With frame 0.15, a point 0.2 deep has inFrame
    // -0.05, so the brace may reach at most 0.038 there.
    const float inBatten = inFrame > -kGap ? inFrame : glm::min(inBrace, -kGap - inFrame);
    // Takes in a rim of `kGap` around the battens. Depth is negative there, so Slab draws it as a
    // joint between batten and boards.
    if (inBatten > -kGap) {
        PatternPoint point = Slab(stencil, inBatten, 0.02f, 0.06f + Grain(stencil, 0.3f) / 2);
        // One nail in each corner, in the middle of the frame's width: 0.425 from the centre on
        // both axes for frame 0.15.
        point.accent += stencil.Inside(0.022f - glm::length(glm::abs(face.offset) - (0.5f - frame / 2)));
        return point;
    }
    // Boards run the full width, so only `count.y` matters, and only their long edges have gaps.
    // Their darker tone sets them behind the battens.
    const auto board = stencil.Grid({1, count.y});
    return Slab(stencil, board.half.y - glm::abs(board.offset.y) - kGap / 2, 0.015f,
                -0.14f + board.luck * 0.04f + Grain(stencil, board.luck));
}

PatternPoint Metal(const Stencil& stencil, Vec2 count, float joint)
{
    const auto cell = stencil.Grid(count);
    const float side = cell.ShortSide();
    const float sheen = (cell.offset.y - cell.offset.x) / side * 0.04f + stencil.Noise(2, 64) * 0.012f;
    PatternPoint point =
        Slab(stencil, cell.Depth(side * 0.06f) - side * joint / 2, side * 0.04f, cell.luck * 0.035f + sheen);
    const Vec2 fromRivet = glm::abs(cell.offset) - (cell.half - side * 0.13f);
    point.height += Stud(fromRivet, side * 0.04f);
    // A thin ring around each rivet, from 0.037 to 0.053 of the side, just about the rim of the
    // stud.
    point.accent += 0.3f * stencil.Inside(side * 0.008f - glm::abs(glm::length(fromRivet) - side * 0.045f));
    return point;
}

PatternPoint Grate(const Stencil& stencil, Vec2 count, float hole)
{
    const auto cell = stencil.Grid(count);
    const float side = cell.ShortSide();
    // The reverse of a tile: the bars lie along the cell's edges and the middle is open. A hole of
    // 0.7 leaves 0.15 of the side on each edge, so bars are 0.3 wide.
    return Slab(stencil, side * (1 - hole) / 2 - cell.Depth(side * 0.3f), side * 0.08f, 0);
}

PatternPoint Stone(const Stencil& stencil, Vec2 count, float joint)
{
    // Pebbles are no grid cells with a short side, so the larger count sets the scale: 4 by 6
    // gives 1/6.
    const float side = 1 / glm::max(count.x, count.y);
    const auto pebble = stencil.Pebbles(count, side * 0.12f);
    return Slab(stencil, pebble.depth - side * joint / 2, side * 0.14f,
                pebble.luck * 0.07f + Dabs(stencil, 8) * 0.03f);
}

PatternPoint Grass(const Stencil& stencil, Vec2 count)
{
    const auto cell = stencil.Grid(count * 2.0f, 0.5f);
    const float side = cell.ShortSide();
    const Vec2 fromRoot = cell.offset / side - Vec2(cell.luck * 0.2f, -0.2f);
    float tuft = 0;
    for (const float lean : {-0.6f, 0.0f, 0.6f}) {
        // Half the blade's width, shrinking to nothing at the tip: 0.4 up for the upright blade
        // and 0.28 for the leaning ones.
        const float blade = 0.05f * (1 - fromRoot.y / (0.4f - glm::abs(lean) * 0.2f));
        const float across = glm::abs(fromRoot.x - lean * (fromRoot.y + 0.12f));
        // The minimum cuts blades off below the root, and `side` brings the depth back to texture
        // widths.
        tuft += stencil.Inside(glm::min(blade - across, fromRoot.y) * side);
    }
    const float patch = Dabs(stencil.Shaken(16, 0.02f), 4) + 0.5f;
    // Cells with low luck stay bare, which breaks up the grid. Crossing blades darken no more than
    // one.
    return {patch * 0.4f,
            (cell.luck > -0.1f ? -0.13f * glm::min(tuft, 1.0f) : 0) + stencil.Noise(8, 8) * 0.02f, 0};
}

PatternPoint Lava(const Stencil& stencil, Vec2 count, float crack)
{
    const float side = 1 / glm::max(count.x, count.y);
    const auto plate = stencil.Shaken(4, 0.035f).Pebbles(count, side * 0.3f);
    const float depth = plate.depth / side + stencil.Noise(4, 4) * 0.04f;
    // With crack 0.14 the core is full accent to a depth of 0.035 and the glow around it dies out
    // at 0.224, in cell sides.
    const float core = stencil.Inside((crack * 0.25f - depth) * side);
    const float heat = 1 - glm::smoothstep(0.0f, crack * 1.6f, depth);
    return {glm::mix(heat * 0.65f, 1.0f, core),
            -glm::smoothstep(0.15f, 0.4f, depth) * (0.16f + plate.luck * 0.1f), 0};
}

PatternPoint Water(const Stencil& stencil, Vec2 count, float line)
{
    const float side = 1 / glm::max(count.x, count.y);
    const auto ripple = stencil.Shaken(8, 0.018f).Pebbles(count, side * 0.25f);
    const float crest = stencil.Inside(side * line / 2 - ripple.depth);
    // Noise weakens the crests in places, so the lines do not form an even net.
    const float strength = glm::smoothstep(-0.6f, 0.7f, stencil.Noise(4, 4));
    return {crest * strength * 0.8f, ripple.luck * 0.015f - ripple.depth / side * 0.12f, 0};
}

/// 1 within the bands, `width` wide, that lie about every whole value of `phase`.
float Bands(const Stencil& stencil, float phase, float frequency, float width)
{
    // Measures to the nearest whole phase, then divides by the frequency to get texture widths.
    // Phase 2.9 is 0.1 away; at width 0.5 and frequency 5 it lies 0.03 inside.
    return stencil.Inside((width / 2 - glm::abs(glm::fract(phase + 0.5f) - 0.5f)) / frequency);
}

/// How far inside a five-pointed star of that radius a point is.
float InStar(Vec2 offset, float radius)
{
    const float sector = glm::radians(72.0f);
    // Folds all points of the star onto half of one, 0 to 36 degrees from its tip.
    const float angle = glm::abs(glm::mod(std::atan2(offset.x, offset.y) + sector / 2, sector) - sector / 2);
    const Vec2 folded = glm::length(offset) * Vec2(std::sin(angle), std::cos(angle));
    // One straight edge is then enough: it runs from the tip to an inner corner at about half the
    // radius.
    return glm::dot(Vec2(0, radius) - folded, Vec2(0.89f, 0.45f));
}

/// The flat, two-coloured patterns of cloth and signs.
float Print(const Stencil& stencil, const Texture& recipe)
{
    const Vec2 count = recipe.count;
    const Vec2 phase = stencil.uv * count;
    const float width = recipe.width.value_or(0.5f);
    // The quarter shift puts a band of the usual width 0.5 exactly between a half and a whole
    // phase, so an edge falls on the texture's border.
    const float columns = Bands(stencil, phase.x + 0.25f, count.x, width);
    const float rows = Bands(stencil, phase.y + 0.25f, count.y, width);
    const auto cell = stencil.Grid(count, 0.5f);

    switch (recipe.pattern) {
    // The summed phase changes fastest along the diagonal, at the length of `count`.
    case Pattern::Hazard: return Bands(stencil, phase.x + phase.y, glm::length(count), width);
    case Pattern::Stripes: return count.x > count.y ? columns : rows;
    // 1 where exactly one of the two bands covers the point.
    case Pattern::Checks: return glm::abs(columns - rows);
    case Pattern::Plaid: return (columns + rows) / 2;
    case Pattern::Dots: return stencil.Inside(cell.ShortSide() * width / 2 - glm::length(cell.offset));
    case Pattern::Stars: return stencil.Inside(InStar(cell.offset, cell.ShortSide() * width * 0.8f));
    case Pattern::Arrows:
        // Bends the bands into chevrons. The ratio of counts keeps their slope at 0.6 for any
        // count, and 1.2 is about the square root of 1 + 0.6 squared, so they keep their
        // thickness.
        return Bands(stencil, phase.y + glm::abs(glm::fract(phase.x) - 0.5f) * 0.6f * count.y / count.x,
                     count.y * 1.2f, width * 0.8f);
    default:
        // Camouflage: full patches lie over half-strength ones, which gives three shades from two
        // colours.
        return glm::max(Dabs(stencil, 4) + 0.5f,
                        0.5f * stencil.Inside(stencil.Noise(8, 4, 5) * 0.1f - 0.01f));
    }
}

} // namespace

PatternPoint SamplePattern(const Texture& recipe, Vec2 uv)
{
    const Stencil stencil{uv, 1.4f / static_cast<float>(recipe.resolution), recipe.seed & 0xffff};
    const Vec2 count = recipe.count;
    // The recipe's own width wins. Its meaning varies: a joint for brick, the frame for a crate,
    // the opening for a grate.
    const auto width = [&](float usual) { return recipe.width.value_or(usual); };

    switch (recipe.pattern) {
    case Pattern::Plaster: return Plaster(stencil);
    case Pattern::Brick: return Brick(stencil, count, width(0.08f));
    case Pattern::Tile: return Tile(stencil, count, width(0.035f));
    case Pattern::Plank: return Plank(stencil, count, width(0.06f));
    case Pattern::Crate: return Crate(stencil, count, width(0.15f));
    case Pattern::Metal: return Metal(stencil, count, width(0.02f));
    case Pattern::Grate: return Grate(stencil, count, width(0.7f));
    case Pattern::Stone: return Stone(stencil, count, width(0.04f));
    case Pattern::Grass: return Grass(stencil, count);
    case Pattern::Lava: return Lava(stencil, count, width(0.14f));
    case Pattern::Water: return Water(stencil, count, width(0.05f));
    default: return {.accent = Print(stencil, recipe)};
    }
}

} // namespace engine
