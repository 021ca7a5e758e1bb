/*
 * Checks a texture's recipe and paints it into a square image. A texture enters itself in the
 * stage's list when it is made. Painting samples the pattern once for each pixel of a row, takes
 * slopes from neighbouring heights, and lights a blend of the two colours by tone and slope. Rows
 * and columns wrap, so the shading has no seam either.
 */
#include "engine/graphics/Texture.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/graphics/Stage.h"

namespace engine {
namespace {

constexpr int kMaxCount = 64;

/// How much a slope lightens or darkens, to the right and upwards.
constexpr Vec2 kEmbossing{0.1f, -0.2f};

} // namespace

void Texture::Describe(Fields<Texture>& fields)
{
    fields.Optional("pattern", &Texture::pattern);
    fields.Optional("color", &Texture::color);
    fields.Optional("accent", &Texture::accent);
    fields.Optional("count", &Texture::count);
    fields.Optional("width", &Texture::width);
    fields.Optional("variation", &Texture::variation);
    fields.Optional("relief", &Texture::relief);
    fields.Optional("seed", &Texture::seed);
    fields.Optional("resolution", &Texture::resolution);
    fields.Check("count must be whole numbers from 1 to 64", [](const Texture& texture) {
        // Rounding down and clamping must change nothing: 2.5 becomes 2 and 65 becomes 64, so both
        // are refused.
        return texture.count == glm::clamp(glm::floor(texture.count), Vec2(1), Vec2(kMaxCount));
    });
    fields.Check("width must be above 0 and at most 1", [](const Texture& texture) {
        return !texture.width || (*texture.width > 0 && *texture.width <= 1);
    });
    fields.Check("resolution must be from 4 to 1024", [](const Texture& texture) {
        return texture.resolution >= 4 && texture.resolution <= 1024;
    });
}

Texture::Texture()
{
    The<Stage>().textures.emplace_back(this);
}

Image Texture::Paint() const
{
    const int size = resolution;
    // Samples at pixel middles, so at size 4 the first lies at 0.125. Row `size` is row 0 again.
    const auto sampleRow = [&](int y, std::vector<PatternPoint>& row) {
        row.resize(size);
        for (int x = 0; x < size; ++x)
            row[x] = SamplePattern(*this, (Vec2(x, y % size) + 0.5f) / static_cast<float>(size));
    };

    // Three rows are enough to tell the slopes of the middle one.
    std::vector<PatternPoint> below, row, above;
    // The rows start one step early, since the loop's first swaps move the last row into `below`
    // and row 0 into `row`.
    sampleRow(size - 1, row);
    sampleRow(0, above);
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        below.swap(row);
        row.swap(above);
        sampleRow(y + 1, above);
        for (int x = 0; x < size; ++x) {
            // Adding `size` before subtracting keeps the index from going negative at x = 0.
            const Vec2 rise{row[(x + 1) % size].height - row[(x + size - 1) % size].height,
                            above[x].height - below[x].height};
            // The rise spans two pixels, so half of `size` turns it into height per picture width.
            // At size 256 a rise of 0.005 gives 0.64.
            const Vec2 slope = glm::clamp(rise * (0.5f * static_cast<float>(size)), -1.0f, 1.0f);
            const float light = 1 + row[x].tone * variation + glm::dot(slope, kEmbossing) * relief;
            const Vec4 paint = glm::mix(color.ToVector(), accent.ToVector(), row[x].accent);
            image.Set(x, y, Color::FromVector(paint * Vec4(Vec3(light), 1)));
        }
    }
    return image;
}

} // namespace engine
