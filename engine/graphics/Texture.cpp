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
    std::vector<PatternPoint> points;
    points.reserve(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            points.push_back(SamplePattern(*this, (Vec2(x, y) + 0.5f) / static_cast<float>(size)));

    const auto at = [&](int x, int y) -> const PatternPoint& {
        return points[(y + size) % size * size + (x + size) % size];
    };
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vec2 rise{at(x + 1, y).height - at(x - 1, y).height,
                            at(x, y + 1).height - at(x, y - 1).height};
            const Vec2 slope = glm::clamp(rise * (0.5f * static_cast<float>(size)), -1.0f, 1.0f);
            const float light = 1 + at(x, y).tone * variation + glm::dot(slope, kEmbossing) * relief;
            const Vec4 paint = glm::mix(color.ToVector(), accent.ToVector(), at(x, y).accent);
            image.Set(x, y, Color::FromVector(paint * Vec4(Vec3(light), 1)));
        }
    }
    return image;
}

} // namespace engine
