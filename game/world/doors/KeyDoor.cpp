/*
 * Grows the key from nothing whenever it is enabled and, at the character's touch, flies it to
 * them and switches it off.
 */
#include "game/world/doors/KeyDoor.h"

#include "engine/physics/Collider.h"
#include "game/player/Character.h"
#include "game/player/Player.h"

namespace {

constexpr float kFullSize = 1.2f;
constexpr float kPopSeconds = 0.1f;
constexpr float kFlightSeconds = 0.2f;

} // namespace

void KeyDoor::OnEnabled()
{
    Object().SetLocalScale(engine::Vec3(0));
    engine::TweenScale(Object(), engine::Vec3(kFullSize), kPopSeconds).WithEase(engine::Ease::OutBack);
}

void KeyDoor::OnTriggerEntered(engine::Collider& other)
{
    if (!IsCharacter(other))
        return;

    // The target is where the character was at the touch; the key does not follow them during the
    // 0.2 s of flight.
    engine::TweenPosition(Object(), other.Position(), kFlightSeconds).OnComplete(*this, [this] {
        Object().SetActive(false);
    });
    // Set at the touch, without waiting for the flight to end.
    TheCharacter().PickUpItemType = PickUpItemType::Key;
}
