/*
 * Starts the fight by binding the boss's health bar to both fighters, calling action and changing
 * the music. The status flag makes every later call return early until something clears it.
 */
#include "game/world/boss/TriggerBoss.h"

#include "engine/data/Fields.h"
#include "game/flow/audio/AudioManager.h"
#include "game/flow/hud/UIHPBoss.h"
#include "game/flow/managers/UIManager.h"
#include "game/player/Damageable.h"
#include "game/player/Player.h"
#include "game/player/hud/ButtonController.h"
#include "game/world/boss/Boss.h"

void TriggerBoss::Describe(engine::Fields<TriggerBoss>& fields)
{
    fields.Required("Boss", &TriggerBoss::Boss);
}

void TriggerBoss::Process(Player& player)
{
    if (status)
        return;

    UIManager::Instance()->ButtonController->UihpBoss->SetInfo(player.Damageable, Boss->Damageable);
    // Set ahead of action, so a call back into Process from there would return at once.
    status = true;
    action();
    AudioManager::Instance()->PlayMusic(MusicType::Boss);
}
