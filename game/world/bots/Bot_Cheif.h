#pragma once

#include "game/world/bots/Bot.h"
#include "game/world/bots/IDamageableShooter.h"
#include "game/world/sensors/Sensor.h"

class BotHealth;

/// The chef: a guard whom fruit can bring down, and who then leaves the character his spoon.
class Bot_Cheif final : public Bot, public IDamageableShooter, public ISensor {
public:
    static void Describe(engine::Fields<Bot_Cheif>& fields);

    bool IsDie() const override { return hpCur <= 0; }
    void TakeDamage(float damage) override;

    /// Full health. A chef who was down gets up and patrols again.
    void Reset() override;

    engine::Ref<BotHealth> botHealth;
    float HpMax = 1;
    float hpCur = HpMax; ///< Above 0 from the outset: a chef who has yet to start is not dead.

private:
    void OnFirstFrame() override;
    void Fall();
};
