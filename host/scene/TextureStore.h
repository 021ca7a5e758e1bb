#pragma once

#include "engine/scene/Ref.h"
#include "host/gl/Gl.h"

#include <unordered_map>

namespace engine {
class Texture;
}

namespace host {

/// The engine's textures, painted and handed to OpenGL.
class TextureStore {
public:
    explicit TextureStore(bool hasGpu);

    /// Paints what has joined `textures` since the last call, side by side on all processors.
    void CatchUp(std::span<const engine::Ref<const engine::Texture>> textures);

    GLuint NameOf(const engine::Texture& texture) const;

    /// A texture like the others that shows nothing.
    GLuint Blank() const { return blank.Id(); }

private:
    GLint filter;
    gl::Texture blank;
    std::size_t seen = 0;
    std::unordered_map<int, gl::Texture> byId;
};

} // namespace host
