#pragma once

#include "engine/graphics/Image.h"
#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

/// Every glyph, icon and texture that the canvases show, packed into one texture so that they can be
/// drawn in one go. It keeps the places; the pixels wait here only until the painter has taken them.
class Atlas {
public:
    static constexpr int kSize = 2048;

    /// Pixels, with their alpha multiplied in, that belong at a place of the atlas.
    struct Patch {
        glm::ivec2 corner;
        Image image;
    };

    Atlas();
    ~Atlas();

    /// The texels of one variant of an asset. `paint` gives its image the first time.
    template <class Paint>
    Rect Find(const Entity& asset, int variant, Paint paint)
    {
        const Key key{asset.Id(), variant};
        const auto known = places.find(key);
        return known == places.end() ? Insert(key, paint()) : known->second;
    }

    std::vector<Patch> TakePatches() { return std::exchange(patches, {}); }

    /// Changes whenever the atlas has run full and forgotten all that it held.
    int Edition() const { return edition; }

private:
    using Key = std::pair<int, int>;
    struct Packer;

    Rect Insert(Key key, Image image);

    std::unique_ptr<Packer> packer;
    std::map<Key, Rect> places;
    std::vector<Patch> patches;
    int edition = 0;
};

} // namespace engine
