#pragma once

#include "core/process/TimedProcess.h"
#include "engine/canvas/Graphic.h"

namespace Zorvik::Core::Runtime::Process {

/// Changes a graphic's alpha, from `kStart` to `kEnd` unless told otherwise. The current alpha is read at
/// construction. It cancels itself once the graphic is gone.
template <int kStart, int kEnd>
class FadeProcess : public InterpolateProcess {
public:
    using Graphic = engine::Ref<engine::Graphic>;

    FadeProcess(float duration, Graphic graphic, bool fromCurrentAlpha = false)
        : FadeProcess(duration, graphic, float{kEnd}, fromCurrentAlpha)
    {
    }

    FadeProcess(float duration, Graphic graphic, float endAlpha, bool fromCurrentAlpha = false)
        : FadeProcess(duration, graphic, fromCurrentAlpha ? graphic->color.a : kStart, endAlpha)
    {
    }

    FadeProcess(float duration, Graphic graphic, float startAlpha, float endAlpha)
        : InterpolateProcess(duration, startAlpha, endAlpha), graphic(graphic)
    {
    }

    void TimeUpdated() override
    {
        if (graphic)
            graphic->color.a = CurrentValue();
        else
            Cancel();
    }

private:
    Graphic graphic;
};

/// Fades the scene in from behind a graphic: the graphic itself goes from opaque to clear.
class FadeInProcess : public FadeProcess<1, 0> {
public:
    using FadeProcess::FadeProcess;
};

/// Fades the scene out behind a graphic: the graphic itself goes from clear to opaque.
class FadeOutProcess : public FadeProcess<0, 1> {
public:
    using FadeProcess::FadeProcess;
};

} // namespace Zorvik::Core::Runtime::Process
