#pragma once

#include "engine/math/Color.h"
#include "game/world/sensors/Sensor.h"

namespace engine {
class Mesh;
}

/// A pad on which the character sets down a carried box.
class ButtonDoor final : public Sensor, public ISensor {
public:
    static void Describe(engine::Fields<ButtonDoor>& fields);
    void Process(Player& player) override;
    void Reset() override;

private:
    engine::Ref<engine::SceneObject> box; ///< Shown standing on the pad.
    engine::Ref<engine::SceneObject> bt;  ///< The button.
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Mesh> _meshRenderer;
    engine::Color color; ///< Pressed.
    engine::Color red;   ///< Waiting.
};
