#include "host/scene/TextureStore.h"

#include "engine/graphics/Texture.h"

#include <algorithm>
#include <thread>

namespace host {
namespace {

std::vector<engine::Image> PaintLevels(const engine::Texture* texture)
{
    return gl::WithMipmaps(texture->Paint());
}

} // namespace

// Blending two mipmap levels takes twice the texels, which only a GPU can spare.
TextureStore::TextureStore(bool hasGpu)
    : filter(hasGpu ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST),
      blank(gl::Upload(gl::WithMipmaps({4, 4}), filter, GL_REPEAT))
{
}

void TextureStore::CatchUp(std::span<const engine::Ref<const engine::Texture>> textures)
{
    for (; seen < textures.size(); ++seen)
        if (const engine::Texture* texture = textures[seen].Get())
            waiting.push_back(texture);
    if (painting.empty() && waiting.empty())
        return;

    std::erase_if(painting, [this](Painting& each) {
        const bool isDone = each.levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (isDone)
            HandOver(each);
        return isDone;
    });
    StartPainting();
}

GLuint TextureStore::NameOf(const engine::Texture& texture)
{
    if (const auto known = byId.find(texture.Id()); known != byId.end())
        return known->second.Id();

    if (const auto started = std::ranges::find(painting, &texture, &Painting::texture);
        started != painting.end()) {
        HandOver(*started);
        painting.erase(started);
    } else {
        std::erase(waiting, &texture);
        byId.emplace(texture.Id(), gl::Upload(PaintLevels(&texture), filter, GL_REPEAT));
    }
    StartPainting();
    return byId.at(texture.Id()).Id();
}

void TextureStore::StartPainting()
{
    const std::size_t most = std::max(std::thread::hardware_concurrency(), 1u);
    for (; painting.size() < most && !waiting.empty(); waiting.pop_front())
        painting.push_back({waiting.front(), std::async(std::launch::async, PaintLevels, waiting.front())});
}

void TextureStore::HandOver(Painting& each)
{
    byId.emplace(each.texture->Id(), gl::Upload(each.levels.get(), filter, GL_REPEAT));
}

} // namespace host
