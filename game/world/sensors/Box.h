#pragma once

#include "game/world/sensors/Sensor.h"

/// A box to carry to a `ButtonDoor`, one at a time.
class Box final : public engine::Behaviour, public ISensor {
public:
    void Reset() override { Object().SetActive(true); }

private:
    void OnTriggerEntered(engine::Collider& other) override;
};
