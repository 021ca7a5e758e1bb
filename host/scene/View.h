#pragma once

#include "engine/graphics/Bounds.h"

#include <array>

namespace engine {
class Camera;
}

namespace host {

using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

/// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// False only if `bounds` stays outside while it is moved along `sweep`.
    bool Touches(const engine::Bounds& bounds, Vec3 sweep = Vec3(0)) const
    {
        for (const Vec4& plane : planes) {
            const Vec3 inward(plane);
            const float reach =
                glm::dot(glm::abs(inward), bounds.extents) + glm::max(glm::dot(inward, sweep), 0.0f);
            if (glm::dot(inward, bounds.center) + plane.w + reach < 0)
                return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes;
};

/// A camera as it stands for one picture.
struct View {
    View(const engine::Camera& camera, int pixelHeight);

    /// How many pixels a unit spans at that distance.
    float PixelsPerUnit(float distance) const
    {
        return isOrthographic ? pixelScale : pixelScale / glm::max(distance, 0.1f);
    }

    Mat4 viewProjection;
    Frustum frustum;
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Vec2 spread; ///< Half the size of the view, one unit ahead.
    bool isOrthographic;
    float pixelScale;
};

} // namespace host
