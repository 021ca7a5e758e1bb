/*
 * Changes single parts of a transform by reading the current value, replacing or combining the
 * components concerned and writing the whole vector back. Positions and rotations come in two
 * families, one for the world and one for the parent's space, while scale has only the local form.
 * Moves along one axis go through TranslateXYZ, and mirroring and the per-axis scaling go through
 * MultiplyScale. The setters for one angle differ from the rest: they do not read the other angles
 * first.
 */
#include "core/extensions/TransformExtensions.h"

namespace Zorvik::Core::Runtime::Extensions::TransformExtensions {
namespace {

using engine::Vec3;

void MultiplyScale(Transform& transform, Vec3 factors)
{
    // The product is taken per component, so a factor of 1 leaves an axis alone. An axis whose
    // scale is 0 stays 0 whatever the factor, and needs one of the SetScale functions to bring it
    // back.
    transform.SetLocalScale(transform.LocalScale() * factors);
}

} // namespace

void SetX(Transform& transform, float x)
{
    // The other two coordinates are read back in world space, the same space that is written.
    // Under a rotated parent, changing the world x alone can therefore change several local
    // coordinates.
    transform.SetPosition({x, transform.Position().y, transform.Position().z});
}

void SetY(Transform& transform, float y)
{
    transform.SetPosition({transform.Position().x, y, transform.Position().z});
}

void SetZ(Transform& transform, float z)
{
    transform.SetPosition({transform.Position().x, transform.Position().y, z});
}

void SetXY(Transform& transform, float x, float y)
{
    transform.SetPosition({x, y, transform.Position().z});
}

void SetXZ(Transform& transform, float x, float z)
{
    transform.SetPosition({x, transform.Position().y, z});
}

void SetYZ(Transform& transform, float y, float z)
{
    transform.SetPosition({transform.Position().x, y, z});
}

void SetXYZ(Transform& transform, float x, float y, float z)
{
    transform.SetPosition({x, y, z});
}

void TranslateX(Transform& transform, float x)
{
    TranslateXYZ(transform, x, 0, 0);
}

void TranslateY(Transform& transform, float y)
{
    TranslateXYZ(transform, 0, y, 0);
}

void TranslateZ(Transform& transform, float z)
{
    TranslateXYZ(transform, 0, 0, z);
}

void TranslateXYZ(Transform& transform, float x, float y, float z)
{
    // The step is along the world's axes, whatever way the object faces.
    transform.SetPosition(transform.Position() + Vec3(x, y, z));
}

void ResetPosition(Transform& transform)
{
    transform.SetPosition(Vec3(0));
}

void SetLocalX(Transform& transform, float x)
{
    // Here x runs along the parent's axis, so the same number can mean a different place from the
    // one SetX gives.
    transform.SetLocalPosition({x, transform.LocalPosition().y, transform.LocalPosition().z});
}

void SetLocalY(Transform& transform, float y)
{
    transform.SetLocalPosition({transform.LocalPosition().x, y, transform.LocalPosition().z});
}

void SetLocalZ(Transform& transform, float z)
{
    transform.SetLocalPosition({transform.LocalPosition().x, transform.LocalPosition().y, z});
}

void SetLocalXY(Transform& transform, float x, float y)
{
    transform.SetLocalPosition({x, y, transform.LocalPosition().z});
}

void SetLocalXZ(Transform& transform, float x, float z)
{
    transform.SetLocalPosition({x, transform.LocalPosition().y, z});
}

void SetLocalYZ(Transform& transform, float y, float z)
{
    transform.SetLocalPosition({transform.LocalPosition().x, y, z});
}

void SetLocalXYZ(Transform& transform, float x, float y, float z)
{
    transform.SetLocalPosition({x, y, z});
}

void ResetLocalPosition(Transform& transform)
{
    transform.SetLocalPosition(Vec3(0));
}

void RotateAroundX(Transform& transform, float angle)
{
    // Adds to the present rotation, so two calls with 30 turn the object by 60, where two calls to
    // SetRotationX with 30 leave it at 30.
    transform.Turn({angle, 0, 0});
}

void RotateAroundY(Transform& transform, float angle)
{
    transform.Turn({0, angle, 0});
}

void RotateAroundZ(Transform& transform, float angle)
{
    transform.Turn({0, 0, angle});
}

void SetRotationX(Transform& transform, float angle)
{
    // Because the whole rotation is replaced, these calls do not add up: SetRotationX followed by
    // SetRotationY leaves only the turn about y.
    transform.SetAngles({angle, 0, 0});
}

void SetRotationY(Transform& transform, float angle)
{
    transform.SetAngles({0, angle, 0});
}

void SetRotationZ(Transform& transform, float angle)
{
    transform.SetAngles({0, 0, angle});
}

void SetLocalRotationX(Transform& transform, float angle)
{
    // The angles are relative to the parent, so the object still follows the parent's own
    // rotation.
    transform.SetLocalAngles({angle, 0, 0});
}

void SetLocalRotationY(Transform& transform, float angle)
{
    transform.SetLocalAngles({0, angle, 0});
}

void SetLocalRotationZ(Transform& transform, float angle)
{
    transform.SetLocalAngles({0, 0, angle});
}

void ResetRotation(Transform& transform)
{
    transform.SetRotation(engine::kNoRotation);
}

void ResetLocalRotation(Transform& transform)
{
    transform.SetLocalRotation(engine::kNoRotation);
}

void SetScaleX(Transform& transform, float x)
{
    transform.SetLocalScale({x, transform.LocalScale().y, transform.LocalScale().z});
}

void SetScaleY(Transform& transform, float y)
{
    transform.SetLocalScale({transform.LocalScale().x, y, transform.LocalScale().z});
}

void SetScaleZ(Transform& transform, float z)
{
    transform.SetLocalScale({transform.LocalScale().x, transform.LocalScale().y, z});
}

void SetScaleXY(Transform& transform, float x, float y)
{
    transform.SetLocalScale({x, y, transform.LocalScale().z});
}

void SetScaleXZ(Transform& transform, float x, float z)
{
    transform.SetLocalScale({x, transform.LocalScale().y, z});
}

void SetScaleYZ(Transform& transform, float y, float z)
{
    transform.SetLocalScale({transform.LocalScale().x, y, z});
}

void SetScaleXYZ(Transform& transform, float x, float y, float z)
{
    transform.SetLocalScale({x, y, z});
}

void ResetScale(Transform& transform)
{
    transform.SetLocalScale(Vec3(1));
}

void ScaleByX(Transform& transform, float x)
{
    // Repeated calls compound: a scale x of 3 scaled twice by 2 becomes 12.
    MultiplyScale(transform, {x, 1, 1});
}

void ScaleByY(Transform& transform, float y)
{
    MultiplyScale(transform, {1, y, 1});
}

void ScaleByZ(Transform& transform, float z)
{
    MultiplyScale(transform, {1, 1, z});
}

void ScaleByXY(Transform& transform, float x, float y)
{
    MultiplyScale(transform, {x, y, 1});
}

void ScaleByXZ(Transform& transform, float x, float z)
{
    MultiplyScale(transform, {x, 1, z});
}

void ScaleByYZ(Transform& transform, float y, float z)
{
    MultiplyScale(transform, {1, y, z});
}

void ScaleByXY(Transform& transform, float r)
{
    // Two factors select the overload above, so this does not call itself.
    ScaleByXY(transform, r, r);
}

void ScaleByXZ(Transform& transform, float r)
{
    ScaleByXZ(transform, r, r);
}

void ScaleByYZ(Transform& transform, float r)
{
    ScaleByYZ(transform, r, r);
}

void ScaleByXYZ(Transform& transform, float x, float y, float z)
{
    // The former scale plays no part: two calls with 2 on each axis leave 2, where ScaleByXY would
    // have reached 4 times the original.
    SetScaleXYZ(transform, x, y, z);
}

void ScaleByXYZ(Transform& transform, float r)
{
    SetScaleXYZ(transform, r, r, r);
}

void FlipX(Transform& transform)
{
    // A second call restores the sign, so this toggles and does not force a direction.
    MultiplyScale(transform, {-1, 1, 1});
}

void FlipY(Transform& transform)
{
    MultiplyScale(transform, {1, -1, 1});
}

void FlipZ(Transform& transform)
{
    MultiplyScale(transform, {1, 1, -1});
}

void FlipXY(Transform& transform)
{
    // Mirroring two axes amounts to a half turn about the third, so the shape does not become its
    // mirror image, as it does with one axis or all three.
    MultiplyScale(transform, {-1, -1, 1});
}

void FlipXZ(Transform& transform)
{
    MultiplyScale(transform, {-1, 1, -1});
}

void FlipYZ(Transform& transform)
{
    MultiplyScale(transform, {1, -1, -1});
}

void FlipXYZ(Transform& transform)
{
    MultiplyScale(transform, {-1, -1, -1});
}

void FlipPostive(Transform& transform)
{
    // Only the signs go and the sizes stay: (-2, 1, -3) becomes (2, 1, 3). Calling it again
    // changes nothing.
    transform.SetLocalScale(glm::abs(transform.LocalScale()));
}

void Reset(Transform& transform)
{
    ResetRotation(transform);
    ResetPosition(transform);
    // Scale is reset in the parent's space even here, so under a scaled parent the object still
    // appears scaled.
    ResetScale(transform);
}

void ResetLocal(Transform& transform)
{
    // Differs from Reset in rotation and position only: the object ends up aligned with its parent
    // and at the parent's origin, wherever that is in the world.
    ResetLocalRotation(transform);
    ResetLocalPosition(transform);
    ResetScale(transform);
}

} // namespace Zorvik::Core::Runtime::Extensions::TransformExtensions
