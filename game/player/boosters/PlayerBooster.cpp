/*
 * Applies BoosterEvent to the character and keeps the list of running boosters. The jetpack and
 * shield show their models, the shield also switches off the trap checks in PlayerHealth, and
 * doubleUp changes the jump state that PlayerMove reads.
 */
#include "game/player/boosters/PlayerBooster.h"

#include "core/events/EventManager.h"
#include "engine/data/Fields.h"
#include "game/flow/audio/AudioManager.h"
#include "game/flow/events/GameEvents.h"
#include "game/player/Damageable.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"

#include <algorithm>

void PlayerBooster::Describe(engine::Fields<PlayerBooster>& fields)
{
    fields.Required("jetPackPrefabs", &PlayerBooster::jetPackPrefabs);
    fields.Required("shieldPrefabs", &PlayerBooster::shieldPrefabs);
}

void PlayerBooster::OnWake()
{
    player = Object().Find<Player>();
    // Also while the character is hidden: a shield that ran out on the bus would otherwise never end.
    EventManager::Instance().AddListener<BoosterEvent>({*this, &PlayerBooster::OnUseBooster});
}

void PlayerBooster::SetInfo()
{
    BoosterTypes.clear();
    jetPackPrefabs->SetActive(false);
    shieldPrefabs->SetActive(false);
    player->playerHealth->isTrigger = true;
}

bool PlayerBooster::BoosterUse(BoosterType boosterType) const
{
    return std::ranges::find(BoosterTypes, boosterType) != BoosterTypes.end();
}

void PlayerBooster::OnUseBooster(const BoosterEvent& e)
{
    // The list holds a type at most once. An end without a start erases nothing, which matters
    // because BtnBooster announces an end even if there was no run.
    if (!e.use)
        std::erase(BoosterTypes, e.boosterType);
    else if (!BoosterUse(e.boosterType))
        BoosterTypes.push_back(e.boosterType);

    switch (e.boosterType) {
    case BoosterType::jetpack:
        jetPackPrefabs->SetActive(e.use);
        if (!e.use)
            player->isFlying = false;
        break;
    case BoosterType::shield: SetShield(e.use); break;
    // With Double, PlayerMove allows a jump while jumpCount is at most 1: the first raises it to
    // 1, the second to 2, and a third is refused until a landing or a ladder resets it.
    case BoosterType::doubleUp: player->jumpState = e.use ? JumpState::Double : JumpState::Single; break;
    case BoosterType::none: break;
    }
}

void PlayerBooster::SetShield(bool isOn)
{
    shieldPrefabs->SetActive(isOn);
    // The flag is the inverse of the shield, since true means that traps kill.
    player->playerHealth->isTrigger = !isOn;
    player->Damageable->HasSheild = isOn;
    if (isOn) {
        player->isCannotMove = false;
        AudioManager::Instance()->PlaySfx(SoundName::SfxShield);
    }
}
