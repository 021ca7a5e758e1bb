#pragma once

#include "engine/graphics/Roster.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <span>
#include <vector>

namespace engine {

/// A ribbon along the way that its object has come, narrowing and fading behind it.
class Trail final : public Component {
public:
    struct Point {
        Vec3 position;
        float age;
    };

    static void Describe(Fields<Trail>& fields);

    /// Forgets the way so far, as switching the trail off does.
    void Clear() { points.clear(); }

    /// The oldest first.
    std::span<const Point> Points() const { return points; }

    float lifetime = 0.25f;
    float width = 0.2f;
    Color color = kWhite;
    Color endColor = kWhite.WithAlpha(0);
    bool isAdditive = false;

private:
    friend class Roster<Trail>;
    friend class Stage;

    void OnEnabled() override;
    void OnDisabled() override;
    void Advance();

    std::vector<Point> points;
    std::size_t rosterPlace = 0;
};

} // namespace engine
