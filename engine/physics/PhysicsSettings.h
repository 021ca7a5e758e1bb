#pragma once

#include "engine/math/Math.h"
#include "engine/scene/LayerMask.h"

#include <array>

namespace engine {

/// What `physics.yaml` holds: gravity and the layer table.
class PhysicsSettings {
public:
    PhysicsSettings();

    Vec3 Gravity() const { return gravity; }

    /// The layers whose colliders meet those of `layer`.
    LayerMask Partners(int layer) const { return partners.at(layer); }

    /// Whether colliders of `layer` meet those of no layer that the project names, so that nothing stands
    /// on them or runs into them, and only a query that asks for them finds them.
    bool MeetsNothing(int layer) const { return (partners.at(layer).bits & named.bits) == 0; }

private:
    Vec3 gravity{0};
    std::array<LayerMask, kLayerCount> partners;
    LayerMask named;
};

} // namespace engine
