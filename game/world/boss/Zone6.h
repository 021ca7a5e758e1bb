#pragma once

#include "engine/scene/Behaviour.h"

class Boss;
class Buss;
class Player;
class Sensor;
struct ReplayEvent;

/// The boss's yard: ends the fight, sees the character on to the bus and off it, and answers a replay.
class Zone6 final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Zone6>& fields);

private:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnBossDie();
    void OnReplay(const ReplayEvent& e);
    void BusReadyOut();
    void BusIn();
    void BusOut() {}

    void FollowCharacter();

    int ID = 0;
    engine::Ref<::Boss> Boss;
    engine::Ref<::Buss> Buss;
    engine::Ref<::Sensor> Sensor;
    engine::Ref<engine::SceneObject> DoorActionBot; ///< Bars the way on until the boss dies.
    engine::Ref<engine::SceneObject> arrow;
    engine::Ref<engine::SceneObject> bazookaReward;
    engine::Ref<engine::SceneObject> robotReward;
    engine::Ref<engine::SceneObject> camFollowBus;
    engine::Ref<engine::SceneObject> pointOutBus;
    engine::Ref<Player> player;
};
