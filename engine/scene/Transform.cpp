/*
 * Stores a local pose and derives the world pose from it when asked. A setter that changes
 * something marks the pose stale, which spreads to what lies below, and the next read refreshes it
 * through the parent. World setters convert to the parent's space and then use the local ones.
 */
#include "engine/scene/Transform.h"

#include <glm/matrix.hpp>

namespace engine {

void Transform::SetLocalPosition(Vec3 position)
{
    if (position == localPosition)
        return;
    localPosition = position;
    MarkPoseStale();
}

void Transform::SetLocalRotation(Quat rotation)
{
    if (rotation == localRotation)
        return;
    localRotation = glm::normalize(rotation);
    MarkPoseStale();
}

void Transform::SetLocalScale(Vec3 scale)
{
    if (scale == localScale)
        return;
    localScale = scale;
    MarkPoseStale();
}

void Transform::SetPosition(Vec3 position)
{
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation)
{
    const Transform* parent = ParentTransform();
    // The conjugate undoes a unit rotation: below a parent turned by 90 degrees, a wanted 120
    // about the same axis is stored as 30.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::Scale() const
{
    const glm::mat3 axes(Matrix());
    return {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const
{
    // Scaled to nothing, an object has no space of its own to map into.
    const glm::mat3 axes(Matrix());
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (worldPoint - Position());
}

void Transform::Face(Vec3 direction)
{
    if (Normalized(direction) != Vec3(0))
        SetRotation(RotationFacing(direction));
}

void Transform::MarkPoseStale()
{
    // Below a stale pose every pose is stale already.
    if (isStale)
        return;
    isStale = true;
    OnPoseStale();
}

void Transform::Refresh() const
{
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    world.matrix = {Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0),
                    Vec4(axes[2] * localScale.z, 0), Vec4(localPosition, 1)};
    world.rotation = localRotation;
    if (const Transform* parent = ParentTransform()) {
        // Asking the parent for its pose refreshes it too, so above a fresh pose every pose is
        // fresh. MarkPoseStale relies on this when it stops early.
        const WorldPose& above = parent->Pose();
        world = {above.matrix * world.matrix, above.rotation * world.rotation};
    }
    isStale = false;
}

} // namespace engine
