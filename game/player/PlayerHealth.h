#pragma once

#include "engine/scene/Behaviour.h"

class Player;

/// Kills the character when it touches a trap, whatever its hit points.
class PlayerHealth final : public engine::Behaviour {
public:
    engine::Ref<Player> player;
    bool isTrigger = false; ///< Traps count: from the spawn on, except behind a shield.

private:
    void OnWake() override;
    void OnTriggerEntered(engine::Collider& other) override { TouchTrigger(other); }
    void OnTriggerStayed(engine::Collider& other) override { TouchTrigger(other); }
    void OnCollided(engine::Collider& other) override;

    void TouchTrigger(const engine::Collider& other);
    bool IsVulnerable() const;
};
