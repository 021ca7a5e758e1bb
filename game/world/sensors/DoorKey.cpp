/*
 * Opens a door in two stages: the key turns in the lock, then the leaf swings while the key is
 * hidden. Process starts this for a character with a key and shows a message to one without. From
 * then on `status` turns calls away until Reset restores the starting angles.
 */
#include "game/world/sensors/DoorKey.h"

#include "core/events/EventManager.h"
#include "engine/data/Fields.h"
#include "game/flow/audio/AudioManager.h"
#include "game/flow/events/GameEvents.h"
#include "game/player/Player.h"

namespace {

constexpr float kKeyTurnSeconds = 0.5f;

} // namespace

void DoorKey::Describe(engine::Fields<DoorKey>& fields)
{
    fields.Required("rotate", &DoorKey::rotate);
    fields.Required("_key", &DoorKey::_key);
    fields.Required("euler", &DoorKey::euler);
    fields.Optional("euler_key", &DoorKey::euler_key);
    fields.Required("speed_rotate", &DoorKey::speed_rotate);
}

void DoorKey::OnFirstFrame()
{
    euler_key_start = engine::Vec2(_key->LocalAngles());
    euler_start = rotate->LocalAngles();
}

void DoorKey::Process(Player& player)
{
    if (status)
        return;
    if (player.PickUpItemType != PickUpItemType::Key) {
        EventManager::Instance().Raise(MessageEvent("Find the Key", engine::kRed));
        return;
    }

    status = true;
    // This runs before the key has turned, so it comes half a second ahead of the leaf's first
    // movement.
    action();
    _key->SetActive(true);
    engine::TweenLocalAngles(*_key, euler_key, kKeyTurnSeconds).OnComplete(*this, [this] { SwingOpen(); });
}

void DoorKey::SwingOpen()
{
    engine::TweenLocalAngles(*rotate, euler, speed_rotate).WithEase(engine::Ease::Linear);
    AudioManager::Instance()->PlaySfx(SoundName::SfxdoorOpen);
    _key->SetActive(false);
}

void DoorKey::Reset()
{
    rotate->SetLocalAngles(euler_start);
    status = false;
    _key->SetActive(false);
    // Only the x and y angles were stored at the first frame, so z is set to 0.
    _key->SetLocalAngles({euler_key_start, 0});
}
