#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Material;
}

namespace tarnvault {

/// Makes everything of the lava's material flow.
class AnimLava final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AnimLava>& fields);

private:
    void OnFrame() override;

    engine::Ref<engine::Material> materialLava;
};

} // namespace tarnvault
