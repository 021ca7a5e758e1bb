#pragma once

#include "engine/graphics/Bounds.h"

#include <array>
#include <limits>
#include <span>
#include <vector>

namespace host {

using engine::Mat4;
using engine::Vec3;

/// A coarse picture of how far off the view is surely blocked by big solid boxes, drawn on the processor
/// before anything goes to the driver, so that what stands wholly behind them is never sent. The driver
/// would shape, bin and depth-test every triangle of it only to throw all its pixels away.
///
/// It errs on the side of showing: a cell counts as blocked only where one face covers all of it, to the
/// farthest depth of that face within the cell, so a seam between two walls leaves a line of cells open.
class OcclusionMap {
public:
    static constexpr int kColumns = 160;
    static constexpr int kRows = 90;

    /// Forgets every face and looks from `eye` through `viewProjection`. Without perspective nothing is
    /// hidden.
    void Begin(const Mat4& viewProjection, Vec3 eye, bool isPerspective);

    /// The faces that the unit cube under `pose` turns towards the eye, each drawn `inset` units inwards
    /// on every side (in the box's own units), so that a box with rounded edges blocks no more than it does.
    void AddBox(const Mat4& pose, Vec3 inset = Vec3(0));

    /// True only if every point of `bounds` lies in front of the near plane and behind some face.
    bool Hides(const engine::Bounds& bounds) const;

    /// Rectangles, as left, bottom, right and top from -1 to 1 across the picture, that hold every cell
    /// that no face covers whole: the whole picture while nothing is covered.
    std::span<const engine::Vec4> OpenAreas();

private:
    /// A face given by its corners in clip space, in order round it.
    void AddFace(const std::array<engine::Vec4, 4>& corners);

    /// Per cell: the depth beyond which it is blocked, or infinity.
    std::vector<float> farthest =
        std::vector<float>(kColumns * kRows, std::numeric_limits<float>::infinity());
    std::vector<engine::Vec4> openAreas;
    Mat4 viewProjection{1};
    Vec3 eye{0};
    bool isOn = false;
    bool isEmpty = true;
};

} // namespace host
