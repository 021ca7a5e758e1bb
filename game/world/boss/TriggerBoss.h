#pragma once

#include "game/world/sensors/Sensor.h"

class Boss;

/// Starts the boss fight, once until a replay arms it again.
class TriggerBoss final : public Sensor {
public:
    static void Describe(engine::Fields<TriggerBoss>& fields);
    void Process(Player& player) override;

private:
    engine::Ref<::Boss> Boss;
};
