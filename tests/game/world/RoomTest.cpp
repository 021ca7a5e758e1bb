#include "tests/game/world/RoomTest.h"

#include "core/events/EventManager.h"
#include "engine/physics/RigidBody.h"
#include "game/flow/events/GameEvents.h"
#include "game/player/weapons/PlayerWeapons.h"

void RoomTest::Enter(const std::string& things)
{
    Play("[{name: Things, RoomPolice: {ID: 0}, children: [" + things + "]}]");
    ear.starts.clear();
    engine::Engine::Current().Attach<engine::AudioDevice>(ear);
}

void RoomTest::Replay(int checkPoint)
{
    Drop({0, 0, 0});
    EventManager::Instance().Raise(ReplayEvent(checkPoint));
}

void RoomTest::RaiseShield()
{
    EventManager::Instance().Raise(BoosterEvent(BoosterType::shield, true));
}

void RoomTest::Wield(WeaponType weapon)
{
    Character().playerWeapons->ChangeWeapon(weapon);
}

void RoomTest::SetPaused(bool isPaused)
{
    engine::Time().SetScale(isPaused ? 0 : 1);
}

void RoomTest::Drop(engine::Vec3 place)
{
    Character().SetPosition(place);
    Character().rb->SetVelocity(engine::Vec3(0));
    RunFrames(2);
}

PopupType RoomTest::DeathScreen()
{
    if (!Character().isDie)
        return PopupType::None;

    RunFor(3);
    if (Hands::CanReach(Named("ReviveButton")))
        return PopupType::Revive;
    if (Hands::CanReach(Named("SkipButton")))
        return PopupType::Skip;
    return Hands::CanReach(Named("BackToStartButton")) ? PopupType::NoSkip : PopupType::Lose;
}
