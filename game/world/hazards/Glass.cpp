/*
 * Shatters a pane marked isFall when the character hits it: the pane's own collider goes off, and
 * each shard gets gravity and a collider of its own.
 */
#include "game/world/hazards/Glass.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/player/Character.h"

void Glass::Describe(engine::Fields<Glass>& fields)
{
    fields.Optional("rigs", &Glass::rigs);
    fields.Optional("colliders", &Glass::colliders);
    fields.Required("_collider", &Glass::_collider);
    fields.Optional("isFall", &Glass::isFall);
    // OnCollided uses one index for both lists, so colliders may be longer but not shorter. With 3
    // bodies and 4 colliders, the last collider is left alone.
    fields.Check("every body in rigs needs its entry in colliders",
                 [](const Glass& glass) { return glass.colliders.size() >= glass.rigs.size(); });
}

void Glass::OnCollided(engine::Collider& other)
{
    if (!isFall)
        return;

    _collider->SetEnabled(false);
    if (!IsCharacter(other))
        return;

    for (std::size_t i = 0; i < rigs.size(); ++i) {
        rigs[i]->hasGravity = true;
        colliders[i]->SetEnabled(true);
    }
}
