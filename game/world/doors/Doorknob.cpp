/*
 * Opens a gate from a knob and shuts it again. A touch sets the knob's isOpen and calls the gate's
 * CheckDoor, which reads that flag back through its own reference, so knob and gate must point at
 * each other. ResetToOrigin clears the flag and drops the gate at once.
 */
#include "game/world/doors/Doorknob.h"

#include "engine/data/Fields.h"
#include "game/player/Character.h"

namespace {

constexpr engine::Vec3 kGateShut{0, -2.02f, 0};

} // namespace

void Doorknob::Describe(engine::Fields<Doorknob>& fields)
{
    fields.Optional("doortype", &Doorknob::doortype);
    fields.Required("valueMove", &Doorknob::valueMove);
    fields.Required("timeMove", &Doorknob::timeMove);
    fields.Required("gate", &Doorknob::gate);
}

void Doorknob::OnTriggerEntered(engine::Collider& other)
{
    const bool gives = doortype == DoorType::move;
    if (gives && !IsCharacter(other))
        return;

    // Has to come before CheckDoor, which does nothing while the flag is false.
    isOpen = true;
    if (gives)
        engine::TweenLocalPosition(Object(), engine::Axis::Y, valueMove, timeMove);
    gate->CheckDoor();
}

void Doorknob::ResetToOrigin()
{
    doortype = DoorType::notMove;
    isOpen = false;
    gate->BackToOrigin();
}

void Gate::Describe(engine::Fields<Gate>& fields)
{
    fields.Required("doorKnob", &Gate::doorKnob);
    fields.Required("valueMove", &Gate::valueMove);
    fields.Required("timeMove", &Gate::timeMove);
}

void Gate::CheckDoor()
{
    if (doorKnob->isOpen)
        engine::TweenLocalPosition(Object(), engine::Axis::Y, valueMove, timeMove);
}

void Gate::BackToOrigin()
{
    // A rise still under way would go on moving the gate after the position is set below.
    engine::KillTweens(Object());
    Object().SetLocalPosition(kGateShut);
}
