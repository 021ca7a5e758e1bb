#pragma once

#include "engine/canvas/RectTransform.h"

/// Operations on the rectangles of a canvas.
namespace Zorvik::Core::Runtime::Extensions::RectTransformExtensions {

using engine::RectTransform;
using engine::Vec2;

void SetDefaultScale(RectTransform& transform);
void SetPivotAndAnchors(RectTransform& transform, Vec2 aVec);
void SetAnchors(RectTransform& transform, Vec2 aVec);

Vec2 GetSize(const RectTransform& transform);
float GetWidth(const RectTransform& transform);
float GetHeight(const RectTransform& transform);

// Each moves the rectangle so that the point named lies at `newPos` in the parent's space.
void SetPositionOfPivot(RectTransform& transform, Vec2 newPos);
void SetLeftBottomPosition(RectTransform& transform, Vec2 newPos);
void SetLeftTopPosition(RectTransform& transform, Vec2 newPos);
void SetRightBottomPosition(RectTransform& transform, Vec2 newPos);
void SetRightTopPosition(RectTransform& transform, Vec2 newPos);

// The pivot stays where it is, whatever the anchors.
void SetSize(RectTransform& transform, Vec2 newSize);
void SetWidth(RectTransform& transform, float newSize);
void SetHeight(RectTransform& transform, float newSize);

} // namespace Zorvik::Core::Runtime::Extensions::RectTransformExtensions
