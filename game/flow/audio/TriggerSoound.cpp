/*
 * Switches the music when a character enters or leaves a trigger volume; other colliders are
 * ignored. The new tune starts at once and replaces whatever was playing.
 */
#include "game/flow/audio/TriggerSoound.h"

#include "engine/data/Fields.h"
#include "game/flow/audio/AudioManager.h"
#include "game/player/Character.h"

void TriggerSoound::Describe(engine::Fields<TriggerSoound>& fields)
{
    fields.Required("_musicType", &TriggerSoound::_musicType);
}

void TriggerSoound::OnTriggerEntered(engine::Collider& other)
{
    if (IsCharacter(other))
        AudioManager::Instance()->PlayMusic(_musicType);
}

void TriggerSoound::OnTriggerExited(engine::Collider& other)
{
    if (IsCharacter(other))
        AudioManager::Instance()->PlayMusic(MusicType::Default);
}
