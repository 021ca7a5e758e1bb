#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

struct Node;

template <class V>
struct Codec;

/// Two corners as fractions of the parent's rectangle. Along an axis on which they differ, the child
/// stretches with its parent.
struct Anchors {
    Vec2 min{0};
    Vec2 max{1};
};

/// A name such as `topLeft` or `fill`, one point, or two corners as four numbers.
void ReadPlain(const Node& node, Anchors& anchors);

/// Gives its object a rectangle that is anchored in its parent's, and keeps the object's local position
/// at the pivot. An object without one has its parent's rectangle; at the top that is the screen.
class RectTransform final : public Component {
public:
    static void Describe(Fields<RectTransform>& fields);

    Vec2 AnchorMin() const { return CurrentAnchors().min; }
    Vec2 AnchorMax() const { return CurrentAnchors().max; }
    Vec2 Pivot() const;
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetPivot(Vec2 value);

    /// From the anchors to the pivot; z is the local position's. Moving the object changes it too.
    Vec3 AnchoredPosition() const;
    void SetAnchoredPosition(Vec3 position);

    /// How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return size.value_or(Vec2(0)); }
    void SetSizeDelta(Vec2 value);

    /// From each anchor to the rectangle's corner on its side.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const;

    /// Brings the object's position up to date, with all above it. Drawing and pointers do so anyway.
    void LayOut();

    /// One step of a layout from the top down: takes its place in `parent` and gives `LocalRect`.
    Rect PlaceIn(const Rect& parent);

private:
    /// Described as one value, so that a clone can still tell a move of its object from the layout's.
    struct Offset {
        Vec2 anchored{0};
        Vec2 placedAt{0}; ///< The local position that the last layout gave the object.
    };

    friend struct Codec<Offset>;

    Anchors CurrentAnchors() const;
    Rect RectIn(const Rect& parent) const;
    void SetOffsets(Vec2 min, Vec2 max);

    std::optional<Anchors> anchor;
    std::optional<Vec2> pivot;
    Offset at;
    std::optional<Vec2> size;
};

/// The rectangle of any object of a canvas in its own space, laid out first.
Rect LayOut(SceneObject& object);

} // namespace engine
