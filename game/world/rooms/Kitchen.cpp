#include "game/world/rooms/Kitchen.h"

#include "core/events/EventManager.h"
#include "engine/data/Fields.h"
#include "game/flow/audio/AudioManager.h"
#include "game/flow/events/GameEvents.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/world/bots/Bot_Cheif.h"

namespace {

constexpr float kSlideSeconds = 3;
constexpr float kChefLiesSeconds = 2;

} // namespace

void DoorActionBot::Describe(engine::Fields<DoorActionBot>& fields)
{
    fields.Required("_botCheif", &DoorActionBot::_botCheif);
    fields.Required("cua", &DoorActionBot::cua);
    fields.Required("pos_end", &DoorActionBot::pos_end);
}

void DoorActionBot::OnFirstFrame()
{
    pos_cua = cua->LocalPosition();
    waiting = StartRoutine(OpenWhenChefDies());
}

void DoorActionBot::Reset()
{
    cua->SetLocalPosition(pos_cua);
    waiting.Stop();
    waiting = StartRoutine(OpenWhenChefDies());
}

void DoorActionBot::OpenDoor()
{
    engine::TweenLocalPosition(*cua, pos_end, kSlideSeconds);
}

engine::Routine DoorActionBot::OpenWhenChefDies()
{
    while (!_botCheif->IsDie())
        co_await engine::NextFrame();
    OpenDoor();
}

void Kitchen::Describe(engine::Fields<Kitchen>& fields)
{
    fields.Required("ID", &Kitchen::ID);
    fields.Optional("allObj", &Kitchen::allObj);
    fields.Required("botCheif", &Kitchen::botCheif);
    fields.Required("doorActionBot", &Kitchen::doorActionBot);
}

void Kitchen::OnFirstFrame()
{
    EventManager::Instance().AddListener<ReplayEvent>({*this, &Kitchen::OnReset});
    waiting = StartRoutine(ClearWhenChefDies());
}

void Kitchen::OnDisabled()
{
    EventManager::Instance().RemoveListener<ReplayEvent>({*this, &Kitchen::OnReset});
}

engine::Routine Kitchen::ClearWhenChefDies()
{
    while (!botCheif->IsDie())
        co_await engine::NextFrame();

    for (const auto& object : allObj)
        object->SetActive(false);
    co_await engine::Seconds(kChefLiesSeconds);
    botCheif->Object().SetActive(false);
}

void Kitchen::OnReset(const ReplayEvent& e)
{
    if (e.check_point != ID)
        return;

    // The door is about to shut again, so the means to open it must come back as well.
    for (const auto& object : allObj)
        object->SetActive(true);

    botCheif->Object().SetActive(true);
    botCheif->Reset();
    doorActionBot->Reset();
    waiting.Stop();
    waiting = StartRoutine(ClearWhenChefDies());

    // The bazooka belongs to the room, as the chef's fall shows: the one on the counter is back, so the one
    // in hand goes, and the room starts over as it was first met.
    TheCharacter().playerWeapons->ChangeWeapon(WeaponType::Spoon);
    TheCharacter().playerWeapons->ChangeBullet(0, true);
    AudioManager::Instance()->PlayMusic(MusicType::Default);
}
