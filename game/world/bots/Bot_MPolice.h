#pragma once

#include "game/world/bots/Bot.h"

class Sensor;
struct ReplayEvent;

/// A guard who stands at his post until a sensor fires, and goes back to it on every replay.
class Bot_MPolice final : public Bot {
public:
    static void Describe(engine::Fields<Bot_MPolice>& fields);

    void OnAction() { StartAI(); }
    void Reset(const ReplayEvent& e);
    void OnTickableDisabled() override;

private:
    void OnFirstFrame() override;

    engine::Ref<Sensor> _sensor;
    engine::Vec3 pos_start{0};
};
