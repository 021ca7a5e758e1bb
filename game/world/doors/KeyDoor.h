#pragma once

#include "engine/scene/Behaviour.h"

/// A key lying in the open, which pops into view and flies to the character who touches it.
class KeyDoor final : public engine::Behaviour {
private:
    void OnEnabled() override;
    void OnTriggerEntered(engine::Collider& other) override;
};
