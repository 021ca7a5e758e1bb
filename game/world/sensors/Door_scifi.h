#pragma once

#include "game/world/sensors/Sensor.h"

/// A sliding door that opens once both of its sensors have fired.
class Door_scifi final : public engine::Behaviour, public ISensor {
public:
    static void Describe(engine::Fields<Door_scifi>& fields);
    void Reset() override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Ref<Sensor> _sensor1;
    engine::Ref<Sensor> _sensor2;
    engine::Ref<engine::SceneObject> cua1; ///< The two halves.
    engine::Ref<engine::SceneObject> cua2;
    bool status = false; ///< Opened.
    engine::Vec3 s1{0};  ///< Local positions of the closed halves.
    engine::Vec3 s2{0};
};
