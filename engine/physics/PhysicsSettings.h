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

private:
    Vec3 gravity{0};
    std::array<LayerMask, kLayerCount> partners;
};

} // namespace engine
