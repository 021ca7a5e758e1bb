#pragma once

#include "game/world/sensors/Sensor.h"

namespace engine {
class Mesh;
}

/// A step that fades under the character's feet and then drops.
class EnemaStair final : public engine::Behaviour, public ISensor {
public:
    static void Describe(engine::Fields<EnemaStair>& fields);
    void Reset() override;

private:
    void OnFirstFrame() override;
    void OnTriggerEntered(engine::Collider& other) override;

    std::vector<engine::Ref<engine::Mesh>> _meshRenderers;
    engine::Ref<engine::Collider> _collider;
    engine::Vec3 pos_start{0};
};
