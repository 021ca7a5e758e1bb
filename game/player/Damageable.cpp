/*
 * Keeps the hit points and reports their changes.
 */
#include "game/player/Damageable.h"

#include "engine/data/Fields.h"

void Damageable::Describe(engine::Fields<Damageable>& fields)
{
    fields.Optional("HasSheild", &Damageable::HasSheild);
    fields.Required("HP", &Damageable::HP);
    // HPPercent divides by HP.
    fields.Check("HP must be greater than 0", [](const Damageable& self) { return self.HP > 0; });
}

void Damageable::TakeDamage(int damage)
{
    if (HasSheild || IsDie())
        return;
    // Not held at zero: 3 points less 5 gives -2. The IsDie check above then ignores further hits,
    // so acDie fires once until the points are refilled.
    HPCur -= damage;
    acTakeDamage(HPPercent());
    if (IsDie())
        acDie();
}

void Damageable::SetInfo()
{
    HasSheild = false;
    HPCur = HP;
}

void Damageable::Revive()
{
    HPCur = HP;
    acTakeDamage(HPPercent());
}
