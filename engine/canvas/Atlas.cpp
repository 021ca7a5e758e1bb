#include "engine/canvas/Atlas.h"

#include "engine/device/Parallel.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <array>
#include <optional>

namespace engine {
namespace {

constexpr int kSpareRows = 64;

} // namespace

struct Atlas::Packer {
    Packer() { stbrp_init_target(&context, kSize, kSize, nodes.data(), static_cast<int>(nodes.size())); }

    std::optional<glm::ivec2> Place(glm::ivec2 size)
    {
        stbrp_rect rect{.w = size.x, .h = size.y};
        stbrp_pack_rects(&context, &rect, 1);
        return rect.was_packed ? std::optional(glm::ivec2(rect.x, rect.y)) : std::nullopt;
    }

    stbrp_context context;
    std::array<stbrp_node, kSize> nodes;
};

Atlas::Atlas() : packer(std::make_unique<Packer>()) {}
Atlas::~Atlas() = default;

Rect Atlas::Insert(Key key, glm::ivec2 size, std::function<Image()> paint)
{
    std::optional<glm::ivec2> corner = packer->Place(size);
    if (!corner) {
        packer = std::make_unique<Packer>();
        places.clear();
        entries.clear();
        entriesTaken = 0;
        ++edition;
        corner = packer->Place(size);
    }
    if (!corner)
        throw std::length_error("The picture is too large for the canvas atlas");

    entries.push_back({*corner, std::move(paint)});
    if (corner->y + size.y > height)
        height = std::min(corner->y + size.y + kSpareRows, kSize);

    // From the middle of the first texel to that of the last, so that filtering takes in no neighbour.
    return places[key] = Rect{*corner, *corner + size}.Grown(-0.5f);
}

std::vector<Atlas::Patch> Atlas::TakePatches()
{
    const std::size_t first = std::exchange(entriesTaken, entries.size());
    if (first == entries.size())
        return {};

    std::vector<Patch> patches(entries.size() - first);
    InParallel(patches.size(), [&](std::size_t i) {
        patches[i] = {entries[first + i].corner, entries[first + i].paint()};
        for (glm::u8vec4& pixel : patches[i].image.pixels)
            pixel = {glm::ivec3(pixel) * int{pixel.a} / 255, pixel.a};
    });
    return patches;
}

} // namespace engine
