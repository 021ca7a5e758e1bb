#pragma once

#include "engine/canvas/DrawList.h"
#include "host/gl/Gl.h"

namespace host {

/// Draws the canvases over the scene, in a handful of calls.
class CanvasPainter {
public:
    CanvasPainter();

    /// Into the bound framebuffer, whose depth hides the canvases in the world where it has one.
    void Paint();

private:
    void UploadPatches();
    void Draw(std::span<const engine::CanvasVertex> triangles, const engine::Mat4& toClip);

    /// Without a GPU every pixel pays for all of a shader's branches, so flat triangles have their own.
    gl::Program flatProgram;
    gl::Program shapeProgram;
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Texture atlas;
};

} // namespace host
