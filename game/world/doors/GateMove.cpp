#include "game/world/doors/GateMove.h"

#include "engine/physics/Collider.h"
#include "game/player/Character.h"

void GateMove::OnTriggerEntered(engine::Collider& other)
{
    if (IsCharacter(other))
        other.Object().SetParent(Object());
}

void GateMove::OnTriggerExited(engine::Collider& other)
{
    // A character who has stepped straight on to the next platform belongs to that one.
    if (IsCharacter(other) && other.Object().IsWithin(Object()))
        other.Object().SetParent({});
}
