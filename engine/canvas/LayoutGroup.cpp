/*
 * Arranges members in two passes: the first measures them, the second puts each in the middle of
 * its cell, left to right and top to bottom. Both go through ForEachMember, so they see the same
 * members in the same order.
 */
#include "engine/canvas/LayoutGroup.h"

#include "engine/canvas/RectTransform.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

template <class Visit>
void ForEachMember(SceneObject& group, Visit visit)
{
    for (const auto& child : group.Children())
        if (const Ref<RectTransform> member = child->Find<RectTransform>(); member && child->IsSwitchedOn())
            visit(*member);
}

/// Puts the middle of the member's rectangle at `point` of its parent's space.
void CentreOn(RectTransform& member, Vec2 point, const Rect& area)
{
    // The placed rectangle is relative to the pivot, so its centre is the way from the pivot to
    // the middle.
    const Vec2 pivot = point - member.PlaceIn(area).Centre();
    const Vec2 anchor = area.At(glm::mix(member.AnchorMin(), member.AnchorMax(), member.Pivot()));
    member.SetAnchoredPosition({pivot - anchor, member.AnchoredPosition().z});
}

} // namespace

void LayoutGroup::Describe(Fields<LayoutGroup>& fields)
{
    fields.Optional("flow", &LayoutGroup::flow);
    fields.Optional("columns", &LayoutGroup::columns);
    fields.Optional("spacing", &LayoutGroup::spacing);
    fields.Optional("align", &LayoutGroup::align);
    fields.Check("a grid needs at least one column",
                 [](const LayoutGroup& group) { return group.columns > 0; });
}

void LayoutGroup::Arrange(const Rect& area)
{
    int count = 0;
    Vec2 largest{0};
    Vec2 total{0};
    ForEachMember(Object(), [&](RectTransform& member) {
        const Vec2 size = member.PlaceIn(area).Size();
        largest = glm::max(largest, size);
        total += size;
        ++count;
    });
    // With no members a row or a grid would have 0 cells across, by which the count is divided
    // below.
    if (count == 0)
        return;

    // A member's cell is as large as the largest member, except along a row or a column.
    const int across = flow == Flow::Row ? count : flow == Flow::Column ? 1 : std::min(columns, count);
    // Rounds the rows up: 5 members in 2 columns need (5 + 1) / 2 = 3.
    const Vec2 cells{across, (count + across - 1) / across};
    // Picks for each axis the members' own sizes where true, and the largest size where false.
    const glm::bvec2 isTight{flow == Flow::Row, flow == Flow::Column};
    const Vec2 extent = glm::mix(largest * cells, total, isTight) + spacing * (cells - 1.0f);
    // An align of {0, 1} puts the block in the area's top left corner, and 0.5 moves it back by
    // half its extent on both axes.
    const Vec2 topLeft = area.At(align) + extent * (Vec2(0, 1) - align);

    Vec2 corner = topLeft;
    int placed = 0;
    ForEachMember(Object(), [&](RectTransform& member) {
        const Vec2 cell = glm::mix(largest, member.PlaceIn(area).Size(), isTight);
        CentreOn(member, corner + Vec2(cell.x, -cell.y) / 2.0f, area);
        corner.x += cell.x + spacing.x;
        if (++placed % across == 0)
            corner = {topLeft.x, corner.y - cell.y - spacing.y};
    });
}

} // namespace engine
