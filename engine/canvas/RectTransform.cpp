/*
 * Works out an object's rectangle from its anchors, pivot and size within the parent's rectangle,
 * and moves the object to match. LayOut does so from the topmost ancestor down, while LocalRect
 * only calculates. `at` pairs the offset from the anchor with the local position it led to, so a
 * later move of the object itself counts as a change of offset. Code that changes either half must
 * keep the two matched.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/Screen.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr Vec2 kMiddle{0.5f};

/// The names of the anchors that stay put when the parent's size changes, and of those that stretch.
constexpr std::pair<std::string_view, Anchors> kNamedAnchors[] = {
    {"topLeft", {{0, 1}, {0, 1}}},     {"top", {{0.5f, 1}, {0.5f, 1}}},    {"topRight", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},  {"centre", {kMiddle, kMiddle}},     {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottomLeft", {{0, 0}, {0, 0}}},  {"bottom", {{0.5f, 0}, {0.5f, 0}}}, {"bottomRight", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},        {"alongTop", {{0, 1}, {1, 1}}},     {"across", {{0, 0.5f}, {1, 0.5f}}},
    {"alongBottom", {{0, 0}, {1, 0}}},
};

/// The rectangle in which `object` is anchored, without moving anything.
Rect ParentRectOf(const SceneObject& object)
{
    const Ref<SceneObject> parent = object.Parent();
    if (!parent)
        return CanvasBounds();
    // A parent without a rectangle transform is passed over for the nearest rectangle above it,
    // just as in LayOut.
    const Ref<RectTransform> transform = parent->Find<RectTransform>();
    return transform ? transform->LocalRect() : ParentRectOf(*parent);
}

} // namespace

void ReadPlain(const Node& node, Anchors& anchors)
{
    if (node.IsText()) {
        for (const auto& [name, named] : kNamedAnchors)
            if (name == node.text) {
                anchors = named;
                return;
            }
        node.Refuse("'" + node.text + "' is not an anchor");
    }
    // Two numbers are one point for both corners, so [0.5, 1] equals "top". Otherwise four are
    // read, the lower corner first.
    if (node.AsList().size() == 2) {
        anchors.min = anchors.max = ReadValue<Vec2>(node);
    } else {
        const auto corners = ReadValue<Vec4>(node);
        anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
    }
}

template <>
struct Codec<RectTransform::Offset> {
    using Offset = RectTransform::Offset;

    static void Read(const Node& node, Offset& offset, const ReadContext&)
    {
        // Data gives only the offset; the position that belongs to it is filled in by PlaceIn.
        ReadPlain(node, offset.anchored);
    }
    static void Copy(const Offset& from, Offset& to, const CloneMap&) { to = from; }
};

void RectTransform::Describe(Fields<RectTransform>& fields)
{
    fields.Optional("anchor", &RectTransform::anchor);
    fields.Optional("pivot", &RectTransform::pivot);
    fields.Optional("at", &RectTransform::at);
    fields.Optional("size", &RectTransform::size);
}

Vec2 RectTransform::Pivot() const
{
    return pivot.value_or(kMiddle);
}

void RectTransform::SetAnchorMin(Vec2 value)
{
    anchor = Anchors{value, AnchorMax()};
    LayOut();
}

void RectTransform::SetAnchorMax(Vec2 value)
{
    anchor = Anchors{AnchorMin(), value};
    LayOut();
}

void RectTransform::SetPivot(Vec2 value)
{
    pivot = value;
    LayOut();
}

Vec3 RectTransform::AnchoredPosition() const
{
    const Vec3 local = Object().LocalPosition();
    // If an offset of 10 led to a local x of 110 and the object has since been moved to 115, the
    // offset is now 15.
    return {at.anchored + (Vec2(local) - at.placedAt), local.z};
}

void RectTransform::SetAnchoredPosition(Vec3 position)
{
    const Vec2 local = Object().LocalPosition();
    // Paired with the present position, so that AnchoredPosition() gives back just what was asked
    // for when PlaceIn reads it.
    at = {Vec2(position), local};
    // PlaceIn takes the depth from the object, so it has to be set before.
    if (position.z != Object().LocalPosition().z)
        Object().SetLocalPosition({local, position.z});
    PlaceIn(ParentRectOf(Object()));
}

void RectTransform::SetSizeDelta(Vec2 value)
{
    // Fixes the anchors before the size is set, as CurrentAnchors would otherwise switch to the
    // middle once there is a size. Nothing is moved here, since the pivot's place does not depend
    // on the size.
    anchor = CurrentAnchors();
    size = value;
}

Vec2 RectTransform::OffsetMin() const
{
    // With an offset of 10, a size delta of 40 and a pivot of 0.5, the offsets are -10 and 30.
    // SetOffsets goes the other way.
    return Vec2(AnchoredPosition()) - SizeDelta() * Pivot();
}

Vec2 RectTransform::OffsetMax() const
{
    return OffsetMin() + SizeDelta();
}

void RectTransform::SetOffsetMin(Vec2 value)
{
    SetOffsets(value, OffsetMax());
}

void RectTransform::SetOffsetMax(Vec2 value)
{
    SetOffsets(OffsetMin(), value);
}

Rect RectTransform::LocalRect() const
{
    return RectIn(ParentRectOf(Object()));
}

void RectTransform::LayOut()
{
    engine::LayOut(Object());
}

Rect RectTransform::PlaceIn(const Rect& parent)
{
    const Anchors anchors = CurrentAnchors();
    // Must be read before `at` is overwritten, or a move made since the last placing would be
    // lost.
    const Vec3 anchored = AnchoredPosition();
    at = {Vec2(anchored), parent.At(glm::mix(anchors.min, anchors.max, Pivot())) + Vec2(anchored)};

    const Vec3 local{at.placedAt, anchored.z};
    // Leaves the object untouched when it already stands right.
    if (local != Object().LocalPosition())
        Object().SetLocalPosition(local);
    return RectIn(parent);
}

Anchors RectTransform::CurrentAnchors() const
{
    // A size without an anchor means a box in the parent's middle; with neither, the defaults of
    // Anchors hold.
    return anchor.value_or(size ? Anchors{kMiddle, kMiddle} : Anchors{});
}

Rect RectTransform::RectIn(const Rect& parent) const
{
    const Anchors anchors = CurrentAnchors();
    // The size adds to the stretch between the anchors: in a parent 200 wide, anchors 0 and 1 with
    // a size of -20 give 180. With a pivot of 0.5 that runs from -90 to 90, as the pivot is the
    // origin.
    const Vec2 extent = parent.Size() * (anchors.max - anchors.min) + SizeDelta();
    return {-extent * Pivot(), extent * (1.0f - Pivot())};
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    SetSizeDelta(max - min);
    // The pivot's offset lies between the two corners in the pivot's proportion, and the depth is
    // kept.
    SetAnchoredPosition({glm::mix(min, max, Pivot()), AnchoredPosition().z});
}

Rect LayOut(SceneObject& object)
{
    const Ref<SceneObject> parent = object.Parent();
    // Ancestors come first, since each rectangle is measured within the one above. An object
    // without a transform hands that one on unchanged.
    const Rect outer = parent ? LayOut(*parent) : CanvasBounds();
    const Ref<RectTransform> transform = object.Find<RectTransform>();
    Rect rect = transform ? transform->PlaceIn(outer) : outer;
    // Arranging needs the group's final rectangle, so it follows the placing. Going down a chain,
    // a group has thus set its child's offset before that child is placed itself.
    if (const Ref<LayoutGroup> group = object.Find<LayoutGroup>(); group && group->IsEnabled())
        group->Arrange(rect);
    return rect;
}

} // namespace engine
