#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Light;
}

/// Keeps a light on only while the character is near.
class LightDistance final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LightDistance>& fields);

private:
    void OnWake() override;
    void OnFrame() override;

    float distance = 0;
    engine::Ref<engine::Light> light; ///< The light of this object when left out.
};
