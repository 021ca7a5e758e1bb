/*
 * Keeps a short history of where its object has been, as points that age and expire. The trail is
 * on the stage's roster while enabled, and each advance ages the points, drops the old ones and
 * then records the present place.
 */
#include "engine/graphics/Trail.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/graphics/Stage.h"

namespace engine {
namespace {

constexpr std::size_t kMaxPoints = 32;
constexpr float kShortestStep = 0.02f;

} // namespace

void Trail::Describe(Fields<Trail>& fields)
{
    fields.Optional("lifetime", &Trail::lifetime);
    fields.Optional("width", &Trail::width);
    fields.Optional("color", &Trail::color);
    fields.Optional("endColor", &Trail::endColor);
    fields.Optional("isAdditive", &Trail::isAdditive);
    fields.Check("lifetime must be above 0", [](const Trail& trail) { return trail.lifetime > 0; });
}

void Trail::OnEnabled()
{
    points.reserve(kMaxPoints + 2);
    The<Stage>().trails.Add(*this);
}

// Clearing here keeps a trail that is switched on again elsewhere from stretching back to its old
// place.
void Trail::OnDisabled()
{
    The<Stage>().trails.Remove(*this);
    Clear();
}

void Trail::Advance()
{
    for (Point& point : points)
        point.age += Time().FrameTime();
    std::erase_if(points, [&](const Point& point) { return point.age >= lifetime; });

    const Vec3 here = Position();
    // At rest nothing is added, so the trail shortens as its points expire.
    if (!points.empty() && glm::distance(points.back().position, here) < kShortestStep)
        return;

    // The newest point is dragged along until it is far enough ahead in time, which bounds their number.
    if (points.size() >= 2 && points.end()[-2].age - points.back().age < lifetime / kMaxPoints)
        points.pop_back();
    // With a lifetime of 0.25, a newest point less than about 0.008 seconds younger than the one
    // before it has just been replaced.
    points.push_back({here, 0});
}

} // namespace engine
