/*
 * Switches its own object off 0.5 s after the character enters its trigger.
 */
#include "game/world/hazards/WoodenTrap.h"

#include "game/player/Character.h"

namespace {

constexpr float kGiveWaySeconds = 0.5f;

} // namespace

void WoodenTrap::OnTriggerEntered(engine::Collider& other)
{
    if (IsCharacter(other))
        After(kGiveWaySeconds, [this] { Object().SetActive(false); });
}
