/*
 * Shows two health bars, one per side of a boss fight, and keeps them in step with damage. SetInfo
 * ties each bar to a Damageable, and from then on that side's damage callback slides its bar to
 * the new share.
 */
#include "game/flow/hud/UIHPBoss.h"

#include "engine/canvas/UiImage.h"
#include "engine/data/Fields.h"
#include "game/player/Damageable.h"

namespace {

constexpr float kSlideSeconds = 0.1f;

} // namespace

void UIHPBoss::Describe(engine::Fields<UIHPBoss>& fields)
{
    fields.Required("slideLeft", &UIHPBoss::slideLeft);
    fields.Required("slideRight", &UIHPBoss::slideRight);
}

void UIHPBoss::SetInfo(engine::Ref<Damageable> ableLeft, engine::Ref<Damageable> ableRight)
{
    Object().SetActive(true);
    this->ableLeft = ableLeft;
    this->ableRight = ableRight;
    // Set outright rather than tweened, so the bars open at the present health instead of sliding
    // there from an earlier fill. Both sides must be set, as they are dereferenced untested.
    slideRight->SetFillAmount(ableRight->HPPercent());
    slideLeft->SetFillAmount(ableLeft->HPPercent());
    ableLeft->acTakeDamage = {*this, [this](float share) { ChangedHPLeft(share); }};
    ableRight->acTakeDamage = {*this, [this](float share) { ChangedHPRight(share); }};
}

void UIHPBoss::Close()
{
    Object().SetActive(false);
}

void UIHPBoss::ChangedHPLeft(float obj)
{
    engine::TweenFill(*slideLeft, obj, kSlideSeconds);
}

void UIHPBoss::ChangedHPRight(float obj)
{
    engine::TweenFill(*slideRight, obj, kSlideSeconds);
}
