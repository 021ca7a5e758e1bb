#pragma once

#include "engine/data/EnumNames.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

/// Lines up the active children that have a rectangle transform. They keep their own sizes.
class LayoutGroup final : public Component {
public:
    enum class Flow { Row, Column, Grid };

    friend constexpr EnumNames<Flow, 3> NamesOf(Flow)
    {
        return {{{"row", Flow::Row}, {"column", Flow::Column}, {"grid", Flow::Grid}}};
    }

    Flow flow = Flow::Row;
    int columns = 1; ///< Of a grid.
    Vec2 spacing{0};
    Vec2 align{0.5f}; ///< Where the children gather, as a fraction of the group's rectangle.

    static void Describe(Fields<LayoutGroup>& fields);

    /// Places the children within `area`, the group's own rectangle.
    void Arrange(const Rect& area);
};

} // namespace engine
