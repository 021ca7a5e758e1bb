/*
 * Derives culling planes and pixel scale from a camera.
 */
#include "host/scene/View.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/SceneObject.h"

namespace host {

Frustum::Frustum(const Mat4& viewProjection)
{
    // Inside, each clip coordinate lies between -w and w, so w + x and w - x are both at least 0.
    // Transposing makes glm's columns readable as rows.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

View::View(const engine::Camera& camera, int pixelHeight)
    : viewProjection(camera.ViewProjection()), frustum(viewProjection), eye(camera.Position()),
      right(camera.Object().Right()), up(camera.Object().Up()), forward(camera.Object().Forward()),
      spread(camera.HalfSizeAt(1)), isOrthographic(camera.isOrthographic),
      pixelScale(static_cast<float>(pixelHeight) / 2 / spread.y)
{
}

} // namespace host
