#pragma once

#include "engine/canvas/DrawList.h"
#include "host/gl/Gl.h"

#include <array>
#include <optional>

namespace host {

/// Draws the canvases over the scene, in a handful of calls.
class CanvasPainter {
public:
    CanvasPainter();

    /// Once for each new scene, paints every glyph and icon that it may show; and once for a scene that is
    /// built ahead, so that entering it finds them painted.
    void Prepare();

    /// Works out this frame's triangles of every canvas, which `Paint` then draws.
    void Lay();

    /// Into the bound framebuffer, whose depth hides the canvases in the world where it has one.
    void Paint();

    /// Draws with each program, with and without depths, on a triangle of no size, so that the driver makes
    /// them now rather than in the picture that first needs them.
    void Rehearse();

private:
    struct Haze {
        engine::Color color;
        float start = 0;
        float rate = 0; ///< How much it thickens with each unit beyond its start.
    };

    void StartDrawing() const;
    static void EndDrawing();
    void UploadPatches();
    void GrowAtlas(int height);
    void SetView(const engine::Mat4& toClip, const Haze& haze) const;
    void Draw(std::span<const engine::CanvasVertex> triangles);

    /// Where each program takes what `SetView` gives it.
    struct Places {
        explicit Places(const gl::Program& program);

        GLint toClip;
        GLint hazeColor;
        GLint hazeStartAndRate;
        GLint atlasSize;
    };

    /// By kind of triangle, because without a GPU every pixel pays for all of a shader's branches.
    std::array<gl::Program, 3> programs;
    std::array<Places, 3> places;
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Texture atlas;
    int atlasHeight = 0;
    std::optional<int> preparedScene;

    /// The scene built ahead whose pictures are in, and the edition of the atlas that holds them.
    struct Ahead {
        int scene;
        int edition;
    };
    std::optional<Ahead> preparedAhead;
    bool isLaid = false; ///< Since the last `Paint`.
};

} // namespace host
