#include "engine/canvas/Atlas.h"

#include <stb/stb_rect_pack.h>

#include <array>

namespace engine {

struct Atlas::Packer {
    Packer() { stbrp_init_target(&context, kSize, kSize, nodes.data(), static_cast<int>(nodes.size())); }

    std::optional<glm::ivec2> Place(const Image& image)
    {
        stbrp_rect rect{.w = image.width, .h = image.height};
        stbrp_pack_rects(&context, &rect, 1);
        return rect.was_packed ? std::optional(glm::ivec2(rect.x, rect.y)) : std::nullopt;
    }

    stbrp_context context;
    std::array<stbrp_node, kSize> nodes;
};

Atlas::Atlas() : packer(std::make_unique<Packer>()) {}
Atlas::~Atlas() = default;

Rect Atlas::Insert(Key key, Image image)
{
    std::optional<glm::ivec2> corner = packer->Place(image);
    if (!corner) {
        packer = std::make_unique<Packer>();
        places.clear();
        patches.clear();
        ++edition;
        corner = packer->Place(image);
    }
    if (!corner)
        throw std::length_error("The picture is too large for the canvas atlas");

    for (glm::u8vec4& pixel : image.pixels)
        pixel = {glm::ivec3(pixel) * int{pixel.a} / 255, pixel.a};

    // From the middle of the first texel to that of the last, so that filtering takes in no neighbour.
    const Rect texels = Rect{*corner, *corner + glm::ivec2(image.width, image.height)}.Grown(-0.5f);
    patches.push_back({*corner, std::move(image)});
    return places[key] = texels;
}

} // namespace engine
