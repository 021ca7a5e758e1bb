/*
 * Paints textures on background threads and uploads them on the calling thread. The first
 * `started` entries of `painting` have running or finished work and the rest wait their turn, so
 * whatever removes one of the former must lower `started`.
 */
#include "host/scene/TextureStore.h"

#include "engine/graphics/Texture.h"

#include <algorithm>
#include <thread>

namespace host {
namespace {

engine::Image WhiteImage()
{
    engine::Image image(4, 4);
    std::ranges::fill(image.pixels, glm::u8vec4(255));
    return image;
}

std::vector<engine::Image> PaintLevels(const engine::Texture* texture)
{
    return gl::WithMipmaps(texture->Paint());
}

// An entry not yet started has no valid future, and waiting on that is undefined.
bool IsDone(const std::future<std::vector<engine::Image>>& levels)
{
    return levels.valid() && levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

// Blending two mipmap levels takes twice the texels, which only a GPU can spare.
TextureStore::TextureStore(bool hasGpu)
    : filter(hasGpu ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST),
      white(gl::Upload(gl::WithMipmaps(WhiteImage()), filter, GL_REPEAT))
{
}

void TextureStore::CatchUp(std::span<const engine::Ref<const engine::Texture>> textures)
{
    // Names are given as they join, as they always were, since the order of drawing follows them.
    for (; seen < textures.size(); ++seen)
        if (const engine::Texture* texture = textures[seen].Get()) {
            byId.try_emplace(texture->Id());
            painting.push_back({texture, {}});
        }

    // After an erase the next entry sits at `i`, so the index moves on only when nothing was
    // removed.
    for (std::size_t i = 0; i < started;)
        if (IsDone(painting[i].levels)) {
            HandOver(painting[i]);
            painting.erase(painting.begin() + static_cast<std::ptrdiff_t>(i));
            --started;
        } else {
            ++i;
        }
    StartPainting();
}

// The texture must have joined through `CatchUp`, or `at` throws. One whose painting has started
// is waited for; one still queued is painted here at once.
GLuint TextureStore::NameOf(const engine::Texture& texture)
{
    Named& named = byId.at(texture.Id());
    if (named.isShown)
        return named.name.Id();

    const auto unshown = std::ranges::find(painting, &texture, &Painting::texture);
    if (unshown->levels.valid()) {
        HandOver(*unshown);
        --started;
    } else {
        gl::Upload(named.name, PaintLevels(&texture), filter, GL_REPEAT);
        named.isShown = true;
    }
    painting.erase(unshown);
    StartPainting();
    return named.name.Id();
}

void TextureStore::StartPainting()
{
    // The processor count may be reported as 0, which would start nothing. With 8 processors and
    // 12 textures, 4 wait.
    const std::size_t most = std::max(std::thread::hardware_concurrency(), 1u);
    for (; started < painting.size() && started < most; ++started)
        painting[started].levels = std::async(std::launch::async, PaintLevels, painting[started].texture);
}

void TextureStore::HandOver(Painting& each)
{
    Named& named = byId.at(each.texture->Id());
    gl::Upload(named.name, each.levels.get(), filter, GL_REPEAT);
    named.isShown = true;
}

} // namespace host
