#include "game/world/hazards/Wind.h"

#include "engine/Engine.h"
#include "game/flow/managers/RfHolder.h"
#include "game/player/Character.h"
#include "game/player/Player.h"

namespace {

/// Shared by all updrafts, so that one which the character is not in cannot cancel one that they are in.
struct Updrafts {
    int occupied = 0;
};

void TellCharacter()
{
    // Both may be gone already while the scene unloads.
    if (const auto holder = RfHolder::Instance(); holder && holder->player)
        holder->player->isWind = engine::The<Updrafts>().occupied > 0;
}

} // namespace

void Wind::OnTriggerEntered(engine::Collider& other)
{
    if (IsCharacter(other))
        SetInside(true);
}

void Wind::OnTriggerExited(engine::Collider& other)
{
    if (IsCharacter(other))
        SetInside(false);
}

void Wind::OnFrame()
{
    TellCharacter();
}

void Wind::OnDisabled()
{
    SetInside(false);
    TellCharacter();
}

void Wind::SetInside(bool isInside)
{
    if (std::exchange(istrigger, isInside) != isInside)
        engine::The<Updrafts>().occupied += isInside ? 1 : -1;
}
