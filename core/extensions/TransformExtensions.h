#pragma once

#include "engine/scene/Transform.h"

/// Changes to part of an object's pose. Angles are degrees.
namespace Zorvik::Core::Runtime::Extensions::TransformExtensions {

using engine::Transform;

// The position in the world.
void SetX(Transform& transform, float x);
void SetY(Transform& transform, float y);
void SetZ(Transform& transform, float z);
void SetXY(Transform& transform, float x, float y);
void SetXZ(Transform& transform, float x, float z);
void SetYZ(Transform& transform, float y, float z);
void SetXYZ(Transform& transform, float x, float y, float z);
void TranslateX(Transform& transform, float x);
void TranslateY(Transform& transform, float y);
void TranslateZ(Transform& transform, float z);
void TranslateXYZ(Transform& transform, float x, float y, float z);
void ResetPosition(Transform& transform);

// The position in the parent's space.
void SetLocalX(Transform& transform, float x);
void SetLocalY(Transform& transform, float y);
void SetLocalZ(Transform& transform, float z);
void SetLocalXY(Transform& transform, float x, float y);
void SetLocalXZ(Transform& transform, float x, float z);
void SetLocalYZ(Transform& transform, float y, float z);
void SetLocalXYZ(Transform& transform, float x, float y, float z);
void ResetLocalPosition(Transform& transform);

// Further turns about the object's own axes.
void RotateAroundX(Transform& transform, float angle);
void RotateAroundY(Transform& transform, float angle);
void RotateAroundZ(Transform& transform, float angle);

// Each sets the whole rotation: the other two angles become 0.
void SetRotationX(Transform& transform, float angle);
void SetRotationY(Transform& transform, float angle);
void SetRotationZ(Transform& transform, float angle);
void SetLocalRotationX(Transform& transform, float angle);
void SetLocalRotationY(Transform& transform, float angle);
void SetLocalRotationZ(Transform& transform, float angle);
void ResetRotation(Transform& transform);
void ResetLocalRotation(Transform& transform);

// The local scale.
void SetScaleX(Transform& transform, float x);
void SetScaleY(Transform& transform, float y);
void SetScaleZ(Transform& transform, float z);
void SetScaleXY(Transform& transform, float x, float y);
void SetScaleXZ(Transform& transform, float x, float z);
void SetScaleYZ(Transform& transform, float y, float z);
void SetScaleXYZ(Transform& transform, float x, float y, float z);
void ResetScale(Transform& transform);

// These multiply the local scale.
void ScaleByX(Transform& transform, float x);
void ScaleByY(Transform& transform, float y);
void ScaleByZ(Transform& transform, float z);
void ScaleByXY(Transform& transform, float x, float y);
void ScaleByXZ(Transform& transform, float x, float z);
void ScaleByYZ(Transform& transform, float y, float z);
void ScaleByXY(Transform& transform, float r);
void ScaleByXZ(Transform& transform, float r);
void ScaleByYZ(Transform& transform, float r);

// These two set it, in spite of their name.
void ScaleByXYZ(Transform& transform, float x, float y, float z);
void ScaleByXYZ(Transform& transform, float r);

// Mirroring, by the sign of the local scale; the last undoes all of it.
void FlipX(Transform& transform);
void FlipY(Transform& transform);
void FlipZ(Transform& transform);
void FlipXY(Transform& transform);
void FlipXZ(Transform& transform);
void FlipYZ(Transform& transform);
void FlipXYZ(Transform& transform);
void FlipPostive(Transform& transform);

// No rotation, at the origin of the world or of the parent, and a local scale of 1.
void Reset(Transform& transform);
void ResetLocal(Transform& transform);

} // namespace Zorvik::Core::Runtime::Extensions::TransformExtensions
