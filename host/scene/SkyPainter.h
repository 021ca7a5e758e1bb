#pragma once

#include "host/gl/Gl.h"

#include <future>
#include <span>
#include <vector>

namespace host {

/// Draws the sky wherever nothing else has been drawn.
class SkyPainter {
public:
    SkyPainter();

    /// Over rectangles from -1 to 1 across the picture (left, bottom, right, top), which need hold only
    /// what may still be bare.
    void Draw(std::span<const engine::Vec4> areas);

private:
    gl::Program program;
    std::future<engine::Image> painting; ///< The panorama, which is painted while the first scene loads.
    gl::Texture panorama;
    gl::VertexArray vertices;
    gl::Buffer cornerBuffer;
    std::vector<engine::Vec2> corners;
};

} // namespace host
