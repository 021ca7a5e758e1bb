/*
 * Entering the trigger starts a fixed sequence: the lid turns for 0.5 seconds, the glow goes out,
 * and 1 second later the bomb goes off, 1.5 seconds after the entry. Reset puts the lid, the bomb
 * and the glow back as they were.
 */
#include "game/world/sensors/Chest.h"

#include "engine/data/Fields.h"
#include "game/flow/audio/AudioManager.h"
#include "game/player/Character.h"

namespace {

constexpr float kLidSeconds = 0.5f;
constexpr float kFuseSeconds = 1;

} // namespace

void Chest::Describe(engine::Fields<Chest>& fields)
{
    fields.Required("_lap", &Chest::_lap);
    fields.Required("boom", &Chest::boom);
    fields.Required("ef", &Chest::ef);
    fields.Required("efGlow", &Chest::efGlow);
    fields.Required("euler", &Chest::euler);
}

void Chest::OnFirstFrame()
{
    euler_start = _lap->LocalAngles();
}

void Chest::OnTriggerEntered(engine::Collider& other)
{
    if (!IsCharacter(other))
        return;

    engine::TweenLocalAngles(*_lap, euler, kLidSeconds).OnComplete(*this, [this] {
        efGlow->SetActive(false);
        After(kFuseSeconds, [this] { Explode(); });
    });
}

void Chest::Explode()
{
    boom->SetActive(false);
    ef->SetActive(true);
    AudioManager::Instance()->PlaySfx(SoundName::SfxBoom);
    // The character is looked up at the moment of the blast, and no distance is tested here.
    BlowUp(TheCharacter());
}

void Chest::Reset()
{
    boom->SetActive(true);
    ef->SetActive(false);
    efGlow->SetActive(true);
    _lap->SetLocalAngles(euler_start);
}
