/*
 * Drives a bus between the place where it stood at its first frame and `end`, and reports each
 * stage through a signal. The character's entry starts the ride and hides the character's object;
 * MoveOut later takes the bus back to the start.
 */
#include "game/world/rooms/Buss.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/player/Character.h"

void Buss::Describe(engine::Fields<Buss>& fields)
{
    fields.Required("_rigidbody", &Buss::_rigidbody);
    fields.Required("_collider", &Buss::_collider);
    fields.Required("end", &Buss::end);
    fields.Required("speed", &Buss::speed);
    fields.Check("speed must be above 0", [](const Buss& bus) { return bus.speed > 0; });
}

void Buss::OnFirstFrame()
{
    start = Object().LocalPosition();
}

void Buss::OnTriggerEntered(engine::Collider& other)
{
    // Nothing clears istrigger again, so a second entry cannot restart the drive.
    if (istrigger || !IsCharacter(other))
        return;

    istrigger = true;
    MoveIn();
    acBusReadyOut();
    other.Object().SetActive(false);
}

void Buss::MoveIn()
{
    DriveTo(end).OnComplete(*this, [this] {
        _collider->isTrigger = false;
        acBusIn();
    });
}

void Buss::MoveOut()
{
    // With its collider off the bus has nothing to rest on, so gravity is switched off as well.
    _rigidbody->hasGravity = false;
    _collider->SetEnabled(false);
    DriveTo(start).OnComplete(*this, [this] { acBusOut(); });
}

engine::Tween Buss::DriveTo(engine::Vec3 place)
{
    // SpeedBased makes `speed` a rate instead of a duration: 20 units at a speed of 5 take 4
    // seconds.
    return engine::TweenLocalPosition(Object(), place, speed).SpeedBased().WithEase(engine::Ease::Linear);
}
