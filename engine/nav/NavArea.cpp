/*
 * Marks out a box of the world for navigation, with the measures of the agents that walk there,
 * and is listed with Navigation while enabled. The box follows its object's place, turn and scale.
 */
#include "engine/nav/NavArea.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/Navigation.h"

namespace engine {

NavArea::NavArea() = default;

NavArea::~NavArea() = default;

Extent NavArea::WorldExtent() const
{
    // The shape takes half sizes: a size of 10 at scale 2 gives 10.
    const ConvexShape box{ConvexShape::Kind::Box, size * Object().Scale() / 2.0f, Object().ToWorld(center),
                          Object().Rotation()};
    // Only the vertical grows, by the height of one step.
    return box.WorldExtent().Grown(kUp * stepHeight);
}

void NavArea::Describe(Fields<NavArea>& fields)
{
    fields.Optional("center", &NavArea::center);
    fields.Optional("size", &NavArea::size);
    fields.Optional("layers", &NavArea::layers);
    fields.Optional("agentRadius", &NavArea::agentRadius);
    fields.Optional("agentHeight", &NavArea::agentHeight);
    fields.Optional("stepHeight", &NavArea::stepHeight);
    fields.Check("every measure must be positive", [](const NavArea& area) {
        // The size is compared axis by axis, so a box that is flat in one direction is refused.
        return all(greaterThan(area.size, Vec3(0))) && area.agentRadius > 0 && area.agentHeight > 0 &&
               area.stepHeight > 0;
    });
}

void NavArea::OnEnabled()
{
    The<Navigation>().Add(*this);
}

void NavArea::OnDisabled()
{
    The<Navigation>().Remove(*this);
}

} // namespace engine
