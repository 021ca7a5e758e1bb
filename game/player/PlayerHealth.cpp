/*
 * Turns contacts with tagged trap colliders into the player's death, and the tag picks the popup
 * that the death opens. Trigger contacts and solid collisions pass the same vulnerability test,
 * which fails behind a shield or while the character cannot move.
 */
#include "game/player/PlayerHealth.h"

#include "engine/physics/Collider.h"
#include "game/flow/Constants.h"
#include "game/player/Player.h"

void PlayerHealth::OnWake()
{
    player = Object().Find<Player>();
}

void PlayerHealth::OnCollided(engine::Collider& other)
{
    if (IsVulnerable() && other.HasTag(Constants::Tag_Trap))
        player->Die(PopupType::Revive);
}

void PlayerHealth::TouchTrigger(const engine::Collider& other)
{
    if (!IsVulnerable())
        return;
    if (other.HasTag(Constants::Tag_Trap))
        player->Die(PopupType::Revive);
    else if (other.HasTag(Constants::Tag_TrapTele))
        player->Die(PopupType::Skip);
    else if (other.HasTag(Constants::Tag_TrapNoSkip))
        player->Die(PopupType::NoSkip);
}

bool PlayerHealth::IsVulnerable() const
{
    return isTrigger && !player->isCannotMove;
}
