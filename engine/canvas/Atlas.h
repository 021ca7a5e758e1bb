#pragma once

#include "engine/graphics/Image.h"
#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace engine {

/// Every glyph, icon and texture that the canvases show, packed into one texture so that they can be
/// drawn in one go. It keeps their places and the means to paint them, but no pixels.
class Atlas {
public:
    /// The width, and the most that the height grows to.
    static constexpr int kSize = 2048;

    /// Pixels, with their alpha multiplied in, that belong at a place of the atlas.
    struct Patch {
        glm::ivec2 corner;
        Image image{0, 0};
    };

    Atlas();
    ~Atlas();

    /// The texels of one variant of an asset. `paint` is kept, to give an image of that size later and on
    /// any thread.
    template <class Paint>
    Rect Find(const Entity& asset, int variant, glm::ivec2 size, Paint paint)
    {
        const Key key{asset.Id(), variant};
        const auto known = places.find(key);
        return known == places.end() ? Insert(key, size, std::move(paint)) : known->second;
    }

    /// Enough rows for all that has been placed, and some to spare. It only grows, and whatever was placed
    /// keeps its texels, so a taller texture takes over the rows of the one before as they are.
    int Height() const { return height; }

    /// Paints what is new since the last call.
    std::vector<Patch> TakePatches();

    /// Changes whenever the atlas has run full and forgotten all that it held.
    int Edition() const { return edition; }

private:
    using Key = std::pair<int, int>;
    struct Packer;

    struct Entry {
        glm::ivec2 corner;
        std::function<Image()> paint;
    };

    Rect Insert(Key key, glm::ivec2 size, std::function<Image()> paint);

    std::unique_ptr<Packer> packer;
    std::map<Key, Rect> places;
    std::vector<Entry> entries;
    std::size_t entriesTaken = 0;
    int height = 1;
    int edition = 0;
};

} // namespace engine
