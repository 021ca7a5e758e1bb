/*
 * Breaks a door or a piece of brickwork by switching off its mesh and collider and switching on
 * its effect object. Both versions of Process use isState as a latch: the first call sets it, and
 * later calls return early. The door also plays a sound and hides its spoon a little later.
 */
#include "game/world/doors/BreakProcess.h"

#include "engine/data/Fields.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"
#include "game/flow/audio/AudioManager.h"

namespace {

constexpr float kSpoonLingersSeconds = 0.25f;

} // namespace

void DoorBreak::Describe(engine::Fields<DoorBreak>& fields)
{
    fields.Required("_meshRenderer", &DoorBreak::_meshRenderer);
    fields.Required("_collider", &DoorBreak::_collider);
    fields.Required("spoon", &DoorBreak::spoon);
    fields.Required("effe", &DoorBreak::effe);
}

void DoorBreak::Process()
{
    if (isState)
        return;

    AudioManager::Instance()->PlaySfx(SoundName::SfxBreakRock);
    _meshRenderer->SetEnabled(false);
    _collider->SetEnabled(false);
    effe->SetActive(true);
    // The spoon outlasts the door's mesh by 0.25 s. A second hit within that time stops at
    // isState, so this is scheduled once.
    After(kSpoonLingersSeconds, [this] { spoon->SetActive(false); });
    isState = true;
}

void BreakBrick::Describe(engine::Fields<BreakBrick>& fields)
{
    fields.Required("mesh", &BreakBrick::mesh);
    fields.Required("_collider", &BreakBrick::_collider);
    fields.Required("effe", &BreakBrick::effe);
}

void BreakBrick::Process()
{
    if (isState)
        return;

    mesh->SetEnabled(false);
    _collider->SetEnabled(false);
    effe->SetActive(true);
    isState = true;
}
