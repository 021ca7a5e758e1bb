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

    SetExploded(true);
    AudioManager::Instance()->PlaySfx(SoundName::SfxBoom);
    BlowUp(*player);
}

void Boom::Reset()
{
    SetExploded(false);
}

void Boom::SetExploded(bool exploded)
{
    staus = exploded;
    ef->SetActive(exploded);
    meshRenderer->SetEnabled(!exploded);
    _collider->SetEnabled(!exploded);
}
