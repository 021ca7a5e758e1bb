#pragma once

#include "engine/graphics/Image.h"
#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"

#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <utility>

namespace engine {

/// Every glyph, icon and texture that the canvases show, packed into one texture so that they can be
/// drawn in one go. It keeps their places and the means to paint them, but no pixels. What is placed ahead
/// of its use is painted in the background; what is drawn is waited for when the patches are taken.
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
        if (known == places.end())
            return Insert(key, size, std::move(paint));
        entries[known->second.entry].isShown |= !isStocking;
        return known->second.texels;
    }

    /// Places what `find` finds without its being drawn yet, so that its painting need not be waited for.
    void Stock(const std::function<void()>& find);

    /// How many pictures have places.
    std::size_t Placed() const { return entries.size(); }

    /// Enough rows for all that has been placed, and some to spare. It only grows, and whatever was placed
    /// keeps its texels, so a taller texture takes over the rows of the one before as they are.
    int Height() const { return height; }

    /// What has been painted since the last call, with all that was found since then outside `Stock`,
    /// which is painted now if it is not done yet.
    std::vector<Patch> TakePatches();

    /// Changes whenever the atlas has run full and forgotten all that it held.
    int Edition() const { return edition; }

private:
    using Key = std::pair<int, int>;
    struct Packer;

    /// The painting of one picture, which whoever comes first takes on: the background or a frame that shows
    /// it.
    struct Job {
        std::function<Image()> paint;
        std::atomic<bool> isClaimed = false;
        std::promise<Image> image;
    };
    struct Entry {
        glm::ivec2 corner;
        std::shared_ptr<Job> job;
        std::future<Image> image;
        bool isShown = false; ///< Found outside `Stock` since the last patches were taken.
        bool isTaken = false;
    };
    struct Place {
        Rect texels;
        std::size_t entry;
    };

    Rect Insert(Key key, glm::ivec2 size, std::function<Image()> paint);
    /// Paints the picture, unless another thread has taken it on already.
    static void TakeOn(Job& job);

    std::unique_ptr<Packer> packer;
    std::map<Key, Place> places;
    std::vector<Entry> entries; ///< Those before `firstUntaken` have all been taken.
    std::size_t firstUntaken = 0;
    std::size_t firstUnstocked = 0;          ///< Those before it have been handed to the background.
    std::vector<std::future<void>> stocking; ///< In the background.
    bool isStocking = false;
    int height = 1;
    int edition = 0;
};

} // namespace engine
