#pragma once

#include "engine/scene/Behaviour.h"

/// A plank that gives way for good, half a second after the character steps on it.
class WoodenTrap final : public engine::Behaviour {
private:
    void OnTriggerEntered(engine::Collider& other) override;
};
