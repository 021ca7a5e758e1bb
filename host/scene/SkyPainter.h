#pragma once

#include "host/gl/Gl.h"

#include <future>

namespace host {

/// Draws the sky wherever nothing else has been drawn.
class SkyPainter {
public:
    SkyPainter();

    void Draw();

private:
    gl::Program program;
    std::future<engine::Image> painting; ///< The panorama, which is painted while the first scene loads.
    gl::Texture panorama;
    gl::VertexArray noVertices;
};

} // namespace host
