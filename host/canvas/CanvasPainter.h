#pragma once

#include "engine/canvas/DrawList.h"
#include "host/gl/Gl.h"

#include <optional>

namespace host {

/// Draws the canvases over the scene, in a handful of calls.
class CanvasPainter {
public:
    CanvasPainter();

    /// Into the bound framebuffer, whose depth hides the canvases in the world where it has one.
    void Paint();

private:
    struct Haze {
        engine::Color color;
        float start = 0;
        float rate = 0; ///< How much it thickens with each unit beyond its start.
    };

    void UploadPatches();
    void SetView(const engine::Mat4& toClip, const Haze& haze) const;
    void Draw(std::span<const engine::CanvasVertex> triangles);

    /// Without a GPU every pixel pays for all of a shader's branches, so flat triangles have their own.
    gl::Program flatProgram;
    gl::Program shapeProgram;
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Texture atlas;
    int atlasHeight = 0;
    std::optional<int> stockedScene;
};

} // namespace host
