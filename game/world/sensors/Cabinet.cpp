/*
 * Runs a chain of timed steps: the swing, the smash and, if there is a key, its showing and its
 * flight to the character. Process starts the chain, and Smash and HandOverKey follow after
 * delays. Without a key it ends at the smash.
 */
#include "game/world/sensors/Cabinet.h"

#include "engine/data/Fields.h"
#include "game/flow/audio/AudioManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"

namespace {

constexpr float kSwingSeconds = 0.3f;
constexpr float kKeyShownSeconds = 1;
constexpr float kKeyFlightSeconds = 0.3f;

} // namespace

void Cabinet::Describe(engine::Fields<Cabinet>& fields)
{
    fields.Required("cua", &Cabinet::cua);
    fields.Required("ef", &Cabinet::ef);
    fields.Optional("key", &Cabinet::key);
}

void Cabinet::OnFirstFrame()
{
    // Kept in world space because the flight moves the key in world space too.
    if (key)
        point_start = key->Position();
}

void Cabinet::Process(Player& player)
{
    if (status || player.WeaponType != WeaponType::Spoon)
        return;

    // Set before the swing rather than at the smash, so another call during those 0.3 seconds is
    // turned away.
    status = true;
    player.playerAnimator->Attack();
    After(kSwingSeconds, [this, character = engine::Ref<Player>(player)] { Smash(*character); });
}

void Cabinet::Smash(Player& player)
{
    ef->SetActive(true);
    cua->SetActive(false);
    AudioManager::Instance()->PlaySfx(SoundName::SfxBreakDoor);
    if (!key)
        return;

    key->SetActive(true);
    // The character holds the key from this moment; the 1.3 seconds of showing and flight that
    // follow are only for the eye.
    player.PickUpItemType = PickUpItemType::Key;
    After(kKeyShownSeconds, [this, character = engine::Ref<Player>(player)] { HandOverKey(*character); });
}

void Cabinet::HandOverKey(const Player& player)
{
    AudioManager::Instance()->PlaySfx(SoundName::SfxCollectItem);
    // The goal is worked out once, from where the character stands when the flight begins.
    engine::TweenPosition(*key, player.Position() + engine::kUp, kKeyFlightSeconds).OnComplete(*this, [this] {
        key->SetActive(false);
    });
}

void Cabinet::Reset()
{
    status = false;
    cua->SetActive(true);
    ef->SetActive(false);
    if (key) {
        key->SetPosition(point_start);
        key->SetActive(false);
    }
}
