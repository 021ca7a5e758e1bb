#pragma once

#include "game/world/sensors/Sensor.h"

/// A double door that slides open when the character steps on its pad.
class ButtonDoorAuto final : public Sensor, public ISensor {
public:
    static void Describe(engine::Fields<ButtonDoorAuto>& fields);
    void Process(Player& player) override;
    void Reset() override;

private:
    void OnFirstFrame() override;

    engine::Ref<engine::SceneObject> cua1; ///< The two halves.
    engine::Ref<engine::SceneObject> cua2;
    engine::Ref<engine::SceneObject> state; ///< Shown while open.
    engine::Vec3 _v_c1{0};                  ///< Local positions of the open halves.
    engine::Vec3 _v_c2{0};
    float time = 0;
    engine::Vec3 v_o_c1{0}; ///< Local positions of the closed halves.
    engine::Vec3 v_o_c2{0};
};
