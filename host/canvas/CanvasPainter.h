#pragma once

#include "engine/canvas/DrawList.h"
#include "host/gl/Gl.h"

namespace host {

/// Draws the canvases over the scene: one call for those in the world, one for those on the screen.
class CanvasPainter {
public:
    CanvasPainter();

    /// Into the bound framebuffer, whose depth hides the canvases in the world where it has one.
    void Paint();

private:
    void UploadPatches();
    void Draw(std::span<const engine::CanvasVertex> triangles, const engine::Mat4& toClip);

    gl::Program program;
    GLint toClipUniform;
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Texture atlas;
};

} // namespace host
