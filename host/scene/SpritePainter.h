#pragma once

#include "engine/graphics/Particles.h"
#include "host/gl/Gl.h"
#include "host/scene/View.h"

namespace engine {
class SpriteRenderer;
class Trail;
} // namespace engine

namespace host {

/// Gathers the flat things, sprites and trails, and draws them in one call, premultiplied.
class SpritePainter {
public:
    SpritePainter();

    void Add(const View& view, engine::Sprite sprite, const engine::ParticleLook& look, bool isAdditive);
    void Add(const View& view, const engine::Trail& trail);
    void Add(const engine::SpriteRenderer& renderer);

    /// A sprite of no size.
    void AddNothing() { AddQuad({}, {}, {}, {}); }

    /// Draws and forgets what has been added.
    void Draw();

private:
    struct Vertex {
        Vec3 position;
        Vec2 spot; ///< From -1 to 1 across the picture.
        float sprite;
        Vec4 color;
    };

    /// The corners in the order of a strip.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    gl::Program program;
    gl::VertexArray layout;
    gl::Buffer buffer;
    std::vector<Vertex> vertices;
};

} // namespace host
