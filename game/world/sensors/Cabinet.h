#pragma once

#include "game/world/sensors/Sensor.h"

/// A cabinet that the spoon smashes. It may hold a key.
class Cabinet final : public Sensor, public ISensor {
public:
    static void Describe(engine::Fields<Cabinet>& fields);
    void Process(Player& player) override;
    void Reset() override;

private:
    void OnFirstFrame() override;
    void Smash(Player& player);
    void HandOverKey(const Player& player);

    engine::Ref<engine::SceneObject> cua; ///< The whole cabinet.
    engine::Ref<engine::SceneObject> ef;
    engine::Ref<engine::SceneObject> key;
    engine::Vec3 point_start{0}; ///< Where the key lies, in the world.
};
