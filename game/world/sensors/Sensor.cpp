/*
 * Passes a character that enters the trigger to `Process`; other colliders are ignored.
 */
#include "game/world/sensors/Sensor.h"

#include "game/player/Character.h"
#include "game/player/Player.h"

void Sensor::OnTriggerEntered(engine::Collider& other)
{
    if (const auto player = CharacterOf(other))
        Process(*player);
}
