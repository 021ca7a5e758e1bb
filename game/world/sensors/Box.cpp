#include "game/world/sensors/Box.h"

#include "game/player/Player.h"
#include "game/world/Character.h"

void Box::OnTriggerEntered(engine::Collider& other)
{
    const auto player = CharacterOf(other);
    if (!player || player->CarryItemType == CarryItemType::Box)
        return;

    player->CarryItemType = CarryItemType::Box;
    Object().SetActive(false);
}
