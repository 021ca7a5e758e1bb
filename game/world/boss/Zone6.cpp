/*
 * Reacts to events around the boss fight rather than running each frame. The first frame looks up
 * the character and subscribes to the boss's death and to the bus's two signals, while the replay
 * listener is held only as long as the zone is enabled. Death ends the fight's music, health bar
 * and robot, opens the way on and later returns the camera to the character. A replay of this
 * zone's checkpoint restores the fighters, the rewards and the trigger.
 */
#include "game/world/boss/Zone6.h"

#include "core/events/EventManager.h"
#include "engine/data/Fields.h"
#include "engine/device/Log.h"
#include "game/flow/audio/AudioManager.h"
#include "game/flow/events/GameEvents.h"
#include "game/flow/hud/UIHPBoss.h"
#include "game/flow/managers/GameManager.h"
#include "game/flow/managers/UIManager.h"
#include "game/player/Character.h"
#include "game/player/Damageable.h"
#include "game/player/Player.h"
#include "game/player/camera/FollowPlayer.h"
#include "game/player/hud/ButtonController.h"
#include "game/player/weapons/PlayerRobot.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/world/boss/Boss.h"
#include "game/world/rooms/Buss.h"
#include "game/world/sensors/Sensor.h"

namespace {

constexpr float kCameraLingersSeconds = 5;

} // namespace

void Zone6::Describe(engine::Fields<Zone6>& fields)
{
    fields.Required("ID", &Zone6::ID);
    fields.Required("Boss", &Zone6::Boss);
    fields.Required("Buss", &Zone6::Buss);
    fields.Required("Sensor", &Zone6::Sensor);
    fields.Required("DoorActionBot", &Zone6::DoorActionBot);
    fields.Required("arrow", &Zone6::arrow);
    fields.Required("bazookaReward", &Zone6::bazookaReward);
    fields.Required("robotReward", &Zone6::robotReward);
    fields.Required("camFollowBus", &Zone6::camFollowBus);
    fields.Required("pointOutBus", &Zone6::pointOutBus);
}

void Zone6::OnFirstFrame()
{
    player = TheCharacter();
    // A game resumed at this zone's checkpoint starts with the same weapon that a replay or the
    // boss's death gives.
    if (Profile().checkPoint == ID)
        player->playerWeapons->ChangeWeapon(WeaponType::Spoon);

    Boss->Damageable->acDie.Add(*this, [this] { OnBossDie(); });
    Buss->acBusIn.Add(*this, [this] { BusIn(); });
    Buss->acBusReadyOut.Add(*this, [this] { BusReadyOut(); });
}

void Zone6::OnEnabled()
{
    EventManager::Instance().AddListener<ReplayEvent>({*this, &Zone6::OnReplay});
}

void Zone6::OnDisabled()
{
    // Names the same object and method as the registration in OnEnabled, so the two have to change
    // together.
    EventManager::Instance().RemoveListener<ReplayEvent>({*this, &Zone6::OnReplay});
}

void Zone6::OnBossDie()
{
    AudioManager::Instance()->PlayMusic(MusicType::Default);
    player->playerWeapons->ChangeWeapon(WeaponType::Spoon);
    DoorActionBot->SetActive(false);
    arrow->SetActive(true);
    robotReward->SetActive(false);
    UIManager::Instance()->ButtonController->UihpBoss->Close();
    player->PlayerRobot->CloseRobot();
    // The camera's target is left as it is for five seconds before it goes back to the character.
    After(kCameraLingersSeconds, [this] { FollowCharacter(); });
}

void Zone6::OnReplay(const ReplayEvent& e)
{
    // The event carries the checkpoint being replayed, and replays of other checkpoints leave this
    // zone untouched.
    if (e.check_point != ID)
        return;

    // TriggerBoss::Process returns at once while this flag is true, so the fight could not start
    // again without this.
    Sensor->status = false;
    player->Damageable->SetInfo();
    player->playerWeapons->ChangeWeapon(WeaponType::Spoon);
    player->PlayerRobot->CloseRobot();
    robotReward->SetActive(true);
    bazookaReward->SetActive(true);
    Boss->SetInfo();
    AudioManager::Instance()->PlayMusic(MusicType::Default);
    UIManager::Instance()->ButtonController->UihpBoss->Close();
    engine::LogInfo("Reset checkpoint {}", e.check_point);
}

void Zone6::BusReadyOut()
{
    camFollowBus->SetActive(true);
}

void Zone6::BusIn()
{
    camFollowBus->SetActive(false);
    // Moved before being switched on, so a character who was inactive appears at the drop-off
    // point and not at the old position.
    player->SetPosition(pointOutBus->Position());
    player->Object().SetActive(true);
    FollowCharacter();
}

void Zone6::FollowCharacter()
{
    FollowPlayer::Instance()->SetTarget(player->pointLookAt);
}
