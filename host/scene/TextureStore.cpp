#include "host/scene/TextureStore.h"

#include "engine/graphics/Texture.h"

#include <deque>
#include <future>
#include <thread>

namespace host {

// Blending two mipmap levels takes twice the texels, which only a GPU can spare.
TextureStore::TextureStore(bool hasGpu)
    : filter(hasGpu ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST),
      blank(gl::Upload(gl::WithMipmaps({4, 4}), filter, GL_REPEAT))
{
}

void TextureStore::CatchUp(std::span<const engine::Ref<const engine::Texture>> textures)
{
    if (seen == textures.size())
        return;

    std::deque<std::pair<int, std::future<std::vector<engine::Image>>>> painting;
    const auto paint = [](const engine::Texture* texture) { return gl::WithMipmaps(texture->Paint()); };
    const auto takeOldest = [&] {
        byId.emplace(painting.front().first, gl::Upload(painting.front().second.get(), filter, GL_REPEAT));
        painting.pop_front();
    };
    for (; seen < textures.size(); ++seen) {
        if (const engine::Texture* texture = textures[seen].Get())
            painting.emplace_back(texture->Id(), std::async(std::launch::async, paint, texture));
        if (painting.size() > std::thread::hardware_concurrency())
            takeOldest();
    }
    while (!painting.empty())
        takeOldest();
}

GLuint TextureStore::NameOf(const engine::Texture& texture) const
{
    return byId.at(texture.Id()).Id();
}

} // namespace host
