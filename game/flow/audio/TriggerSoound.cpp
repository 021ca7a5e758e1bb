#include "game/flow/audio/TriggerSoound.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider.h"
#include "game/flow/Constants.h"
#include "game/flow/audio/AudioManager.h"

void TriggerSoound::Describe(engine::Fields<TriggerSoound>& fields)
{
    fields.Required("_musicType", &TriggerSoound::_musicType);
}

void TriggerSoound::OnTriggerEntered(engine::Collider& other)
{
    if (other.HasTag(Constants::Tag_Player))
        AudioManager::Instance()->PlayMusic(_musicType);
}

void TriggerSoound::OnTriggerExited(engine::Collider& other)
{
    if (other.HasTag(Constants::Tag_Player))
        AudioManager::Instance()->PlayMusic(MusicType::Default);
}
