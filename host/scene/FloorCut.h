#pragma once

#include "engine/graphics/Shape.h"
#include "host/scene/Solid.h"

#include <array>
#include <optional>

namespace host {

/// How low the shadow pass need reach. Below a broad, opaque, level floor that the eye looks down on,
/// nothing is seen; and with the sun above the horizon, whatever a caster down there shades lies lower
/// still. So casters are cut off a little below such a floor, as under a lake the terraces that stand in
/// it are.
class FloorCut {
public:
    /// Cuts nothing, as for a view without perspective.
    FloorCut() = default;

    /// A view from `eye` that shows nothing beyond the rectangle of `farCorners`, in order round it, where
    /// the haze covers everything.
    FloorCut(Vec3 eye, const std::array<Vec3, 4>& farCorners, Vec3 towardsSun);

    /// Offers a level floor: the top of a box or a sheet at `top`, over the x and z of `footprint`. It counts
    /// if the eye stands well above it and it spreads under every line of sight that reaches its height.
    void Offer(const engine::Bounds& footprint, float top);

    /// Below this height a caster shades nothing that is seen, if any floor counted.
    std::optional<float> Height() const { return height; }

    /// What is left of a caster above the height: nothing if it lies wholly below, the upper part of an
    /// upright box that reaches below it, else all of it.
    std::optional<Instance> Trim(engine::Shape shape, const engine::Bounds& bounds,
                                 const Instance& caster) const;

private:
    Vec3 eye{0};
    std::array<Vec3, 4> farCorners{};
    bool isSunUp = false;
    std::optional<float> height;
};

} // namespace host
