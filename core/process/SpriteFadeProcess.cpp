/*
 * Blends a sprite's alpha from its value at setup to a target, on the timing of `DelayedProcess`.
 */
#include "core/process/SpriteFadeProcess.h"

namespace Zorvik::Core::Runtime::Process {

void SpriteFadeProcess::SetInfo(engine::Ref<engine::SpriteRenderer> _spriteRenderer, float _toAlpha,
                                float _duration, float _delay, engine::Callback<> _onCompletedAction)
{
    spriteRenderer = _spriteRenderer;
    // Read before the delay, so an alpha set during the delay is overwritten by the first step
    // after it.
    fromAlpha = spriteRenderer->color.a;
    toAlpha = _toAlpha;
    SetTiming(_duration, _delay, std::move(_onCompletedAction));
}

void SpriteFadeProcess::TimeUpdated()
{
    if (!spriteRenderer)
        return Cancel();
    curColor.a = fromAlpha + (toAlpha - fromAlpha) * std::clamp(TimePortion(), 0.0f, 1.0f);
    spriteRenderer->color = curColor;
}

} // namespace Zorvik::Core::Runtime::Process
