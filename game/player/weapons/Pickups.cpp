/*
 * Holds what can be picked up: a weapon's plain data, and an ammunition box that empties when
 * taken and refills itself on a timer.
 */
#include "game/player/weapons/Pickups.h"

#include "engine/data/Fields.h"
#include "engine/math/RandomGenerator.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float kRestockSeconds = 10;

} // namespace

void Weapon::Describe(engine::Fields<Weapon>& fields)
{
    fields.Required("WeaponType", &Weapon::WeaponType);
    fields.Optional("other", &Weapon::other);
    fields.Optional("isReward", &Weapon::isReward);
}

void Ammobox::Describe(engine::Fields<Ammobox>& fields)
{
    fields.Required("skins", &Ammobox::skins);
    fields.Required("_collider", &Ammobox::_collider);
    fields.Required("ef", &Ammobox::ef);
}

void Ammobox::OnFirstFrame()
{
    // Picked once, so the box shows the same food after each restock.
    objCur = engine::Random().Pick(skins);
    objCur->SetActive(true);
}

void Ammobox::ToUp()
{
    SetStocked(false);
    Rewin();
}

void Ammobox::Rewin()
{
    After(kRestockSeconds, [this] { SetStocked(true); });
}

void Ammobox::SetStocked(bool isStocked)
{
    // The trigger goes off together with the look, so an empty box cannot be taken again during
    // its ten seconds.
    _collider->SetEnabled(isStocked);
    objCur->SetActive(isStocked);
    ef->SetActive(isStocked);
}
