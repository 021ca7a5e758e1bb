#pragma once

#include "core/process/DelayedProcess.h"
#include "engine/graphics/SpriteRenderer.h"

namespace Zorvik::Core::Runtime::Process {

/// Fades a sprite from its present alpha, and tints it white. It cancels itself once the sprite is gone.
class SpriteFadeProcess : public DelayedProcess {
public:
    void SetInfo(engine::Ref<engine::SpriteRenderer> _spriteRenderer, float _toAlpha, float _duration,
                 float _delay, engine::Callback<> _onCompletedAction);

    void TimeUpdated() override;

protected:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float fromAlpha = 0;
    float toAlpha = 0;

private:
    engine::Color curColor = engine::kWhite;
};

} // namespace Zorvik::Core::Runtime::Process
