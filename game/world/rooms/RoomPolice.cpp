/*
 * Listens for replay events while enabled. When the event's checkpoint equals ID, it clears what
 * the character carries and has picked up, then resets the sensors that were found below the room
 * at its first frame.
 */
#include "game/world/rooms/RoomPolice.h"

#include "core/events/EventManager.h"
#include "engine/data/Fields.h"
#include "game/flow/events/GameEvents.h"
#include "game/player/Character.h"
#include "game/player/Player.h"

void RoomPolice::Describe(engine::Fields<RoomPolice>& fields)
{
    fields.Required("ID", &RoomPolice::ID);
}

void RoomPolice::OnFirstFrame()
{
    sensors = Object().FindAllBelow<ISensor>();
}

void RoomPolice::OnEnabled()
{
    EventManager::Instance().AddListener<ReplayEvent>({*this, &RoomPolice::OnReset});
}

void RoomPolice::OnDisabled()
{
    EventManager::Instance().RemoveListener<ReplayEvent>({*this, &RoomPolice::OnReset});
}

void RoomPolice::OnReset(const ReplayEvent& e)
{
    // In a room without sensors the character's items are left alone too, because this return
    // comes before they are cleared.
    if (e.check_point != ID || sensors.empty())
        return;

    Player& player = TheCharacter();
    player.CarryItemType = CarryItemType::None;
    player.PickUpItemType = PickUpItemType::None;
    for (const auto& sensor : sensors)
        sensor->Reset();
}
