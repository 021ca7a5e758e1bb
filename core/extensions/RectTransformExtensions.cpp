/*
 * Reads and changes the size, anchors and position of canvas rectangles. Every corner setter goes
 * through SetCornerPosition, which works out where the pivot must lie and hands that to
 * SetPositionOfPivot. Width and height setters go through SetSize, which changes the offsets and
 * not the position.
 */
#include "core/extensions/RectTransformExtensions.h"

#include "engine/scene/SceneObject.h"

namespace Zorvik::Core::Runtime::Extensions::RectTransformExtensions {
namespace {

void SetCornerPosition(RectTransform& transform, Vec2 corner, Vec2 newPos)
{
    // Corners are fractions of the size, as the pivot is. With a pivot of (0.5, 0.5), a size of
    // (100, 40) and the corner (0, 0), the pivot goes (50, 20) beyond `newPos`.
    SetPositionOfPivot(transform, newPos + (transform.Pivot() - corner) * GetSize(transform));
}

} // namespace

void SetDefaultScale(RectTransform& transform)
{
    transform.Object().SetLocalScale(engine::Vec3(1));
}

void SetPivotAndAnchors(RectTransform& transform, Vec2 aVec)
{
    transform.SetPivot(aVec);
    SetAnchors(transform, aVec);
}

void SetAnchors(RectTransform& transform, Vec2 aVec)
{
    transform.SetAnchorMin(aVec);
    transform.SetAnchorMax(aVec);
}

Vec2 GetSize(const RectTransform& transform)
{
    return transform.LocalRect().Size();
}

float GetWidth(const RectTransform& transform)
{
    return GetSize(transform).x;
}

float GetHeight(const RectTransform& transform)
{
    return GetSize(transform).y;
}

void SetPositionOfPivot(RectTransform& transform, Vec2 newPos)
{
    // A layout that is still due would otherwise carry the object on from here.
    transform.LayOut();
    transform.Object().SetLocalPosition({newPos, transform.Object().LocalPosition().z});
}

void SetLeftBottomPosition(RectTransform& transform, Vec2 newPos)
{
    SetCornerPosition(transform, {0, 0}, newPos);
}

void SetLeftTopPosition(RectTransform& transform, Vec2 newPos)
{
    SetCornerPosition(transform, {0, 1}, newPos);
}

void SetRightBottomPosition(RectTransform& transform, Vec2 newPos)
{
    SetCornerPosition(transform, {1, 0}, newPos);
}

void SetRightTopPosition(RectTransform& transform, Vec2 newPos)
{
    SetCornerPosition(transform, {1, 1}, newPos);
}

void SetSize(RectTransform& transform, Vec2 newSize)
{
    const Vec2 growth = newSize - GetSize(transform);
    // The growth is shared out by the pivot: from width 100 to 140 with a pivot x of 0.25, the
    // left edge moves out by 10 and the right by 30.
    transform.SetOffsetMin(transform.OffsetMin() - growth * transform.Pivot());
    transform.SetOffsetMax(transform.OffsetMax() + growth * (1.0f - transform.Pivot()));
}

void SetWidth(RectTransform& transform, float newSize)
{
    SetSize(transform, {newSize, GetHeight(transform)});
}

void SetHeight(RectTransform& transform, float newSize)
{
    SetSize(transform, {GetWidth(transform), newSize});
}

} // namespace Zorvik::Core::Runtime::Extensions::RectTransformExtensions
