/*
 * Paints a strip of clouds and mountains into memory, row 0 at the foot and the left edge joining
 * the right. The entry point spreads figures round the strip from one seeded generator; each
 * figure works out for every pixel how deep it lies inside and what it is made of, and one
 * blending step lays that over what is there. Later figures cover earlier ones, so painting runs
 * from back to front.
 */
#include "host/scene/Panorama.h"

#include "engine/math/RandomGenerator.h"

#include <algorithm>
#include <array>

namespace host {
namespace {

using engine::Image;
using engine::RandomGenerator;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr int kWidth = 2048;
constexpr int kHeight = 256;
constexpr Vec3 kCloud{1, 0, 0};
constexpr Vec3 kMountain{0, 1, 0};
constexpr Vec3 kHaze{0, 0, 1};

/// Lays `shares` over a pixel that lies `depth` pixels inside a figure.
void Cover(Image& image, int x, int y, Vec3 shares, float depth, float opacity = 1)
{
    if (depth <= -0.75f || y < 0 || y >= kHeight)
        return;
    // Wraps figures across the seam: x = -5 lands in column 2043. It holds only for x of at least
    // -kWidth.
    auto& pixel = image.pixels[y * kWidth + (x + kWidth) % kWidth];
    // A soft edge 1.5 pixels wide: depth -0.75 gives 0, 0 gives half and 0.75 or more gives all of
    // `opacity`.
    const float amount = std::min(depth / 1.5f + 0.5f, 1.0f) * opacity;
    // Shares that add up to 1 keep alpha equal to the sum of the three colours, apart from
    // rounding.
    pixel = glm::u8vec4(glm::mix(Vec4(pixel), Vec4(shares, 1) * 255.0f, amount) + 0.5f);
}

/// A heap of puffs on a flat base, shaded underneath.
void PaintCloud(Image& image, RandomGenerator& random, Vec2 foot, float size)
{
    std::array<Vec3, 6> puffs; // Middle and radius.
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        const float along = static_cast<float>(i) / 2.5f - 1;
        const float radius = size * (1 - 0.62f * std::abs(along)) * random.Range(0.75f, 1.1f);
        puffs[i] = {along * size * 1.9f, radius * random.Range(0.45f, 0.8f), radius};
    }

    // The outermost puffs end at most 1.9 + 0.38 * 1.1, about 2.32 sizes from the middle, so 2.6
    // cuts none off.
    const int reach = static_cast<int>(size * 2.6f);
    for (int y = -2; y < reach; ++y) {
        for (int x = -reach; x < reach; ++x) {
            float depth = -1;
            float lit = -1;
            for (const Vec3& puff : puffs) {
                const Vec2 offset = Vec2(x, static_cast<float>(y) * 0.9f) - Vec2(puff);
                depth = std::max(depth, puff.z - glm::length(offset));
                // The same puffs moved up and slightly left: what lies outside them is the shaded
                // underside.
                lit = std::max(lit, puff.z - glm::length(offset - size * Vec2(-0.1f, 0.55f)));
            }
            const Vec3 shares = glm::mix(Vec3(0.5f, 0.1f, 0.4f), kCloud, glm::smoothstep(-2.0f, 2.0f, lit));
            Cover(image, static_cast<int>(foot.x) + x, static_cast<int>(foot.y) + y, shares,
                  std::min(depth, static_cast<float>(y)), std::min(0.45f + foot.y / 160, 1.0f));
        }
    }
}

// A triangle wave of period 1: 1 at whole phases, -1 halfway between.
float Zigzag(float phase)
{
    return std::abs(glm::fract(phase) - 0.5f) * 4 - 1;
}

/// One side in the light, snow above `snowLine`, and its foot lost in the haze.
void PaintPeak(Image& image, RandomGenerator& random, Vec2 top, float haze, float snowLine)
{
    const Vec2 slopes{random.Range(0.6f, 0.95f), random.Range(0.6f, 0.95f)};
    const float phase = random.Value();
    // The gentlest slope, 0.6, drops 1.14 times the peak's height over this reach, enough to bring
    // the crags below the foot too.
    const int reach = static_cast<int>(top.y * 1.9f);
    for (int x = -reach; x < reach; ++x) {
        const auto aside = static_cast<float>(x);
        // The crags grow from nothing at the summit to full size 20 pixels aside, so the peak
        // stays at `top`.
        const float crags = Zigzag(aside / 37 + phase) * std::min(std::abs(aside) / 8, 2.5f);
        const float height = top.y - std::abs(aside) * (x < 0 ? slopes.x : slopes.y) + crags;
        for (int y = 0; y < static_cast<int>(height) + 2; ++y) {
            const auto level = static_cast<float>(y);
            const float ridge = (top.y - level) * (0.15f + 0.2f * Zigzag(level / 26 + phase));
            const float light = glm::smoothstep(-0.8f, 0.8f, ridge - aside);
            const float snow =
                glm::smoothstep(-0.8f, 0.8f, level - snowLine + 3 * Zigzag(aside / 13 + phase));
            const Vec3 rock = glm::mix(kMountain, kCloud, glm::mix(light * 0.2f, 0.6f + light * 0.4f, snow));
            const float veil = glm::mix(1.0f, haze, glm::smoothstep(-1.0f, 22.0f, level));
            Cover(image, static_cast<int>(top.x) + x, y, glm::mix(rock, kHaze, y == 0 ? 1 : veil),
                  height - level);
        }
    }
}

} // namespace

Image PaintPanorama()
{
    Image image(kWidth, kHeight);
    // All figures draw from this one sequence, so an added or reordered draw changes everything
    // painted after it.
    RandomGenerator random(7);
    const auto allRound = [&](int count, const auto& paint) {
        for (int i = 0; i < count; ++i) // Steps of 7 keep neighbours from overlapping all the same way.
            paint((static_cast<float>(i * 7 % count) + random.Range(0.0f, 0.7f)) * kWidth /
                  static_cast<float>(count));
    };
    const auto clouds = [&](int count, float lowest, float highest) {
        allRound(count, [&](float x) {
            const float y = random.Range(lowest, highest);
            PaintCloud(image, random, {x, y}, random.Range(9.0f, 14.0f) + y / 16);
        });
    };
    const auto range = [&](int count, float lowest, float highest, float haze, float snowLine) {
        allRound(count, [&](float x) {
            PaintPeak(image, random, {x, random.Range(lowest, highest)}, haze, snowLine);
        });
    };

    clouds(13, 35, 85);
    clouds(9, 105, 195);
    range(23, 48, 88, 0.35f, 54);
    // A snow line at kHeight lies above all these peaks, so they stay bare.
    range(30, 26, 48, 0.05f, kHeight);
    return image;
}

} // namespace host
