#pragma once

#include "engine/graphics/Roster.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// A lamp that lights what is within its range and casts no shadow. The sun belongs to the sky.
class Light final : public Component {
public:
    static void Describe(Fields<Light>& fields);

    Color color = kWhite;
    float intensity = 1;
    float range = 8;
    float flicker = 0; ///< The part of the intensity that comes and goes like a flame's.

private:
    friend class Roster<Light>;

    void OnEnabled() override;
    void OnDisabled() override;

    std::size_t rosterPlace = 0;
};

} // namespace engine
