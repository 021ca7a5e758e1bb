/*
 * Checks each frame whether the advice has been taken, then fades the canvas group out and
 * switches the object off.
 */
#include "game/world/scenery/Hint.h"

#include "engine/canvas/Canvas.h"
#include "engine/data/Fields.h"
#include "engine/device/Clock.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "game/world/doors/BreakProcess.h"

namespace {

constexpr float kFadeSeconds = 0.4f;

} // namespace

void Hint::Describe(engine::Fields<Hint>& fields)
{
    fields.Optional("weapon", &Hint::weapon);
    fields.Optional("broken", &Hint::broken);
}

void Hint::OnWake()
{
    group = Object().FindOrAdd<engine::CanvasGroup>();
}

void Hint::OnFrame()
{
    // Once set, the flag stays set, so changing weapon halfway through the fade does not bring the
    // hint back.
    isFading |= IsTaken();
    if (!isFading)
        return;
    // Starting from an alpha of 1, the fade takes 0.4 seconds.
    group->alpha -= engine::Time().FrameTime() / kFadeSeconds;
    if (group->alpha <= 0)
        Object().SetActive(false);
}

bool Hint::IsTaken() const
{
    return (weapon != WeaponType::None && TheCharacter().WeaponType == weapon) || (broken && broken->isState);
}
