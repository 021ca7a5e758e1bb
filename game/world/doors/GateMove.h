#pragma once

#include "engine/scene/Behaviour.h"

/// Carries the character who stands in its trigger. The character becomes a child of this object, so
/// it must be neither scaled nor switched off.
class GateMove final : public engine::Behaviour {
private:
    void OnTriggerEntered(engine::Collider& other) override;
    void OnTriggerExited(engine::Collider& other) override;
};
