#pragma once

#include "host/gl/Gl.h"

namespace host {

/// Draws the sky wherever nothing else has been drawn.
class SkyPainter {
public:
    SkyPainter();

    void Draw() const;

private:
    gl::Program program;
    gl::Texture panorama;
    gl::VertexArray noVertices;
};

} // namespace host
