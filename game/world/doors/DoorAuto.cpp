/*
 * Opens a door leaf by tweening its local angles when the character enters the trigger, and tweens
 * it back when a TriggerCloseDoor calls CloseDoor. Opening and closing both set isTrigger, so the
 * door opens at most once.
 */
#include "game/world/doors/DoorAuto.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider.h"
#include "game/player/Character.h"

void DoorAuto::Describe(engine::Fields<DoorAuto>& fields)
{
    fields.Required("door", &DoorAuto::door);
    fields.Optional("_collider", &DoorAuto::_collider);
    fields.Required("euler", &DoorAuto::euler);
    fields.Required("time", &DoorAuto::time);
}

void DoorAuto::OnFirstFrame()
{
    // This pose is what CloseDoor goes back to, so the leaf has to be shut on the first frame.
    euler_start = door->LocalAngles();
}

void DoorAuto::OnTriggerEntered(engine::Collider& other)
{
    if (isTrigger || !IsCharacter(other))
        return;

    isTrigger = true;
    engine::TweenLocalAngles(*door, euler, time);
}

void DoorAuto::CloseDoor()
{
    // Set here too, so that a door which was shut before it ever opened stays shut when the
    // character comes near.
    isTrigger = true;
    engine::TweenLocalAngles(*door, euler_start, time);
    if (_collider)
        _collider->isTrigger = false;
}

void TriggerCloseDoor::Describe(engine::Fields<TriggerCloseDoor>& fields)
{
    fields.Required("_doorAuto", &TriggerCloseDoor::_doorAuto);
}

void TriggerCloseDoor::OnTriggerEntered(engine::Collider& other)
{
    if (!IsCharacter(other))
        return;

    for (const auto& door : _doorAuto)
        door->CloseDoor();
    Object().SetActive(false);
}
