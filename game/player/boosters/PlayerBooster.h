#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/PlayerEnums.h"

#include <vector>

class Player;
struct BoosterEvent;

/// Switches the character's powers on and off as the booster buttons announce them.
class PlayerBooster final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PlayerBooster>& fields);

    /// Forgets every booster and switches the trap checks on.
    void SetInfo();

    /// Whether that booster is running.
    bool BoosterUse(BoosterType boosterType) const;

    engine::Ref<engine::SceneObject> jetPackPrefabs;
    engine::Ref<engine::SceneObject> shieldPrefabs;
    std::vector<BoosterType> BoosterTypes;
    engine::Ref<Player> player;

private:
    void OnWake() override;

    void OnUseBooster(const BoosterEvent& e);
    void SetShield(bool isOn);
};
