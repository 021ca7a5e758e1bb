#pragma once

#include "engine/graphics/Image.h"
#include "engine/scene/Ref.h"
#include "host/gl/Gl.h"

#include <deque>
#include <future>
#include <unordered_map>

namespace engine {
class Texture;
}

namespace host {

/// The engine's textures, painted and handed to OpenGL. A texture is painted in the background from the
/// moment that it joins, so that one loaded before it is needed, say on a loading screen, costs the frame
/// nothing; one that is drawn before its painting is done is waited for.
class TextureStore {
public:
    explicit TextureStore(bool hasGpu);

    /// Starts painting what has joined `textures` since the last call, side by side on all processors, and
    /// hands over to OpenGL what has been painted meanwhile.
    void CatchUp(std::span<const engine::Ref<const engine::Texture>> textures);

    /// Waits for the texture if it is still being painted.
    GLuint NameOf(const engine::Texture& texture);

    /// A texture like the others, all white, for surfaces that have none.
    GLuint White() const { return white.Id(); }

private:
    /// A texture that has its name but shows nothing yet.
    struct Painting {
        const engine::Texture* texture;
        std::future<std::vector<engine::Image>> levels; ///< None until it is started.
    };

    void StartPainting();
    void HandOver(Painting& painting);

    GLint filter;
    gl::Texture white;
    std::size_t seen = 0;
    std::size_t started = 0; ///< Those before it in `painting`; only so many are painted at once.
    std::deque<Painting> painting;
    struct Named {
        gl::Texture name;
        bool isShown = false;
    };

    std::unordered_map<int, Named> byId; ///< Named in the order in which they joined.
};

} // namespace host
