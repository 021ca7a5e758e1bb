#pragma once

#include "game/world/sensors/Sensor.h"

namespace engine {
class Mesh;
}

/// A mine. It goes off once, and kills unless the character is shielded.
class Boom final : public engine::Behaviour, public ISensor {
public:
    static void Describe(engine::Fields<Boom>& fields);
    void Reset() override;

private:
    void OnTriggerEntered(engine::Collider& other) override;
    /// The mine is seen, and can be set off.
    void SetArmed(bool armed);

    engine::Ref<engine::SceneObject> ef;
    engine::Ref<engine::Mesh> meshRenderer;
    engine::Ref<engine::Collider> _collider;
    bool staus = false; ///< Exploded.
};
