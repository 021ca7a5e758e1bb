/*
 * Shows one of two gate objects at a time: the closed one from the first frame, and the open one
 * once the character has entered the trigger.
 */
#include "game/world/doors/HandleGate.h"

#include "engine/data/Fields.h"
#include "game/player/Character.h"

void HandleGate::Describe(engine::Fields<HandleGate>& fields)
{
    fields.Required("gateOn", &HandleGate::gateOn);
    fields.Required("gateOff", &HandleGate::gateOff);
}

void HandleGate::OnTriggerEntered(engine::Collider& other)
{
    if (IsCharacter(other))
        ShowOpen(true);
}

void HandleGate::ShowOpen(bool isOpen)
{
    gateOn->SetActive(isOpen);
    gateOff->SetActive(!isOpen);
}
