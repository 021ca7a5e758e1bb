/*
 * Keeps running sprites in the stage's roster and gives their bounds in the world.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields)
{
    fields.Optional("sprite", &SpriteRenderer::sprite);
    fields.Optional("color", &SpriteRenderer::color);
}

Bounds SpriteRenderer::WorldBounds() const
{
    const Mat4& pose = Object().Matrix();
    // Half the summed lengths of the x and y edges along each world axis. A unit square turned 45
    // degrees reaches 0.707 each way.
    return {Vec3(pose[3]), Vec3(glm::abs(pose[0]) + glm::abs(pose[1])) / 2.0f};
}

void SpriteRenderer::OnEnabled()
{
    The<Stage>().sprites.Add(*this);
}

void SpriteRenderer::OnDisabled()
{
    The<Stage>().sprites.Remove(*this);
}

} // namespace engine
