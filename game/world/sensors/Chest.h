#pragma once

#include "game/world/sensors/Sensor.h"

/// A treasure chest with a bomb in it. Once it is opened only a shield helps: running away does not.
class Chest final : public engine::Behaviour, public ISensor {
public:
    static void Describe(engine::Fields<Chest>& fields);
    void Reset() override;

private:
    void OnFirstFrame() override;
    void OnTriggerEntered(engine::Collider& other) override;
    void Explode();

    engine::Ref<engine::SceneObject> _lap; ///< The lid.
    engine::Ref<engine::SceneObject> boom; ///< The bomb.
    engine::Ref<engine::SceneObject> ef;
    engine::Ref<engine::SceneObject> efGlow;
    engine::Vec3 euler{0}; ///< Local angles of the open lid.
    engine::Vec3 euler_start{0};
};
