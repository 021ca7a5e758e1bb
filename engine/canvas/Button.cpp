/*
 * Follows one finger from press to release, fires the bound events, and derives the pushed-in look
 * from the finger held or the time since release.
 */
#include "engine/canvas/Button.h"

#include "engine/data/Fields.h"
#include "engine/device/Clock.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

constexpr float kSpringBackSeconds = 0.2f;

} // namespace

void Button::Describe(Fields<Button>& fields)
{
    fields.Optional("onClick", &Button::onClick);
    fields.Optional("onPress", &Button::onPress);
    fields.Optional("onRelease", &Button::onRelease);
}

float Button::Depth() const
{
    if (finger)
        return 1;
    if (!releasedAt)
        return 0;

    // Uptime, which also runs while an overlay has the game in the background.
    const auto since = static_cast<float>(Time().Uptime() - *releasedAt);
    return 1 - Eased(Ease::OutBack, std::min(since / kSpringBackSeconds, 1.0f));
}

void Button::OnPointerDown(const PointerEvent& event)
{
    // While one finger holds the button, others are ignored, and their lifting fails the match in
    // `OnPointerUp`.
    if (finger)
        return;
    finger = event.id;
    onPress();
}

void Button::OnPointerUp(const PointerEvent& event)
{
    if (finger != event.id)
        return;
    // Cleared before the events fire, so that their handlers already find the button released.
    finger.reset();
    releasedAt = Time().Uptime();
    onRelease();
    if (event.isClick)
        onClick();
}

} // namespace engine
