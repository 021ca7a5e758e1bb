#pragma once

#include "engine/graphics/Bounds.h"
#include "engine/graphics/Particles.h"

namespace engine {

/// Draws a flat, unlit picture over the unit square in its object's own x and y, seen from both sides.
class SpriteRenderer final : public Component {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    Bounds WorldBounds() const;

    Sprite sprite = Sprite::Disc;
    Color color = kWhite;

private:
    friend class Roster<SpriteRenderer>;

    void OnEnabled() override;
    void OnDisabled() override;

    std::size_t rosterPlace = 0;
};

} // namespace engine
