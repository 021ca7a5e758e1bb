/*
 * Marks the character as carrying a box and hides this one, unless a box is already being carried.
 */
#include "game/world/sensors/Box.h"

#include "game/player/Character.h"
#include "game/player/Player.h"

void Box::OnTriggerEntered(engine::Collider& other)
{
    const auto player = CharacterOf(other);
    if (!player || player->CarryItemType == CarryItemType::Box)
        return;

    player->CarryItemType = CarryItemType::Box;
    Object().SetActive(false);
}
