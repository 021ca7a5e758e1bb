/*
 * Finds the one character through RfHolder or from a collider's tag, and kills it if no shield is
 * in use.
 */
#include "game/player/Character.h"

#include "engine/physics/Collider.h"
#include "game/flow/Constants.h"
#include "game/flow/managers/RfHolder.h"
#include "game/player/Player.h"
#include "game/player/boosters/PlayerBooster.h"

Player& TheCharacter()
{
    return *RfHolder::Instance()->player;
}

bool IsCharacter(const engine::Collider& collider)
{
    return collider.HasTag(Constants::Tag_Player);
}

engine::Ref<Player> CharacterOf(const engine::Collider& collider)
{
    // The tag is tested first, so other colliders get an empty reference without a search for a
    // Player.
    return IsCharacter(collider) ? collider.Object().Find<Player>() : engine::Ref<Player>();
}

bool IsShielded(const Player& player)
{
    return player.playerBooster->BoosterUse(BoosterType::shield);
}

void BlowUp(Player& player)
{
    // Dies with the Revive popup, which leads to the revive offer.
    if (!IsShielded(player))
        player.Die(PopupType::Revive);
}
