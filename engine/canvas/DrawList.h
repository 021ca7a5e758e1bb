#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace engine {

class SceneObject;

/// One corner of a triangle of the canvas. Colours have straight alpha.
struct CanvasVertex {
    /// How the painter shades the triangle.
    enum class Kind {
        Flat,
        Box,     ///< A rounded box.
        Picture, ///< A rounded box that shows texels of the atlas.
        Glyph,   ///< The texels are a distance field, whose edge is moved `shape.x` texels outwards.
    };

    Vec3 position{0};
    Vec2 offset{0}; ///< From the middle of the box.
    Vec2 texel{0};
    Vec4 shape{0};      ///< Of a box: half its width and height, its corners' radius, its border's width.
    float kind = 0;     ///< A `Kind`, as the number that a shader reads.
    float softness = 0; ///< The width of the edge's fade, where that is more than a pixel.
    Color color;
    Color borderColor;
};

/// One picture of every canvas as triangles, from the bottom up. All of them sample the one `Atlas`.
struct DrawList {
    std::vector<CanvasVertex> inWorld;  ///< In world space.
    std::vector<CanvasVertex> onScreen; ///< In canvas units from the middle of the screen.
};

/// Lays out and paints what the canvases show now. The list is reused by the next call.
const DrawList& PaintCanvases();

/// Puts in the atlas what the scene's canvases may come to show, so that a hidden one opens with no hitch.
/// It is painted in the background, and waited for only by a picture that shows it before it is done.
void StockAtlas();

/// The same for the objects below `holder`, which need not be in the scene, such as a scene built ahead.
void StockAtlas(const SceneObject& holder);

} // namespace engine
