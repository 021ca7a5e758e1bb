/*
 * Decides when a component wakes and runs, and passes tag and position calls on to its object.
 * Running means enabled, awake and on an active object; `SyncRunning` works this out afresh and
 * acts only on a change.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Callback.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Component::SetEnabled(bool enabled)
{
    isEnabled = enabled;
    SyncRunning();
}

bool Component::HasTag(std::string_view tag) const
{
    return object->HasTag(tag);
}

Vec3 Component::Position() const
{
    return object->Position();
}

void Component::SetPosition(Vec3 position)
{
    object->SetPosition(position);
}

void Component::Wake()
{
    if (isAwake || !object->IsActive())
        return;
    // Set before the hook, so that a nested `Wake` returns at once and a hook that throws is not
    // run again.
    isAwake = true;
    Guarded(this, [this] { OnWake(); });
}

void Component::SyncRunning()
{
    const bool shouldRun = isEnabled && isAwake && object->IsActive();
    if (std::exchange(isRunning, shouldRun) == shouldRun)
        return;
    if (HearsMoves())
        object->SetHearing(*this, shouldRun);
    if (shouldRun)
        JoinFrames();
    Guarded(this, [&] { shouldRun ? OnEnabled() : OnDisabled(); });
}

} // namespace engine
