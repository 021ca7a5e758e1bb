/*
 * Sets up one room and gives tests short ways to replay a checkpoint, raise the shield and read
 * the death screen. All but Enter act through global events or named buttons, so a room must be
 * entered first.
 */
#include "tests/game/world/RoomTest.h"

#include "core/events/EventManager.h"
#include "game/flow/events/GameEvents.h"

void RoomTest::Enter(const std::string& things, const Save& save)
{
    Play("[{name: Things, RoomPolice: {ID: 0}, children: [" + things + "]}]", save);
    // Clearing after Play drops what started while the room loaded, so counts begin at zero.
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

PopupType RoomTest::DeathScreen()
{
    if (!Character().isDie)
        return PopupType::None;

    // The screen gets three seconds to come up before its buttons are tried, Revive first.
    RunFor(3);
    if (Hands::CanReach(Named("ReviveButton")))
        return PopupType::Revive;
    if (Hands::CanReach(Named("SkipButton")))
        return PopupType::Skip;
    return Hands::CanReach(Named("BackToStartButton")) ? PopupType::NoSkip : PopupType::Lose;
}
