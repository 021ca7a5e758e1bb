/*
 * Goes off when the character enters the trigger: it shows the effect, plays the sound, disarms
 * itself and hands the player to BlowUp. Reset reverses the visible part, and both go through
 * SetArmed so that the mesh and the collider switch together.
 */
#include "game/world/sensors/Boom.h"

#include "engine/data/Fields.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"
#include "game/flow/audio/AudioManager.h"
#include "game/player/Character.h"
#include "game/player/Player.h"

void Boom::Describe(engine::Fields<Boom>& fields)
{
    fields.Required("ef", &Boom::ef);
    fields.Required("meshRenderer", &Boom::meshRenderer);
    fields.Required("_collider", &Boom::_collider);
}

void Boom::OnTriggerEntered(engine::Collider& other)
{
    const auto player = CharacterOf(other);
    if (!player)
        return;

    staus = true;
    ef->SetActive(true);
    AudioManager::Instance()->PlaySfx(SoundName::SfxBoom);
    // With the collider off, the mine cannot be set off again until Reset arms it.
    SetArmed(false);
    BlowUp(*player);
}

void Boom::Reset()
{
    staus = false;
    ef->SetActive(false);
    SetArmed(true);
}

void Boom::SetArmed(bool armed)
{
    meshRenderer->SetEnabled(armed);
    _collider->SetEnabled(armed);
}
