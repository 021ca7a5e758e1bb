/*
 * Plays a clip after a delay in game time, and converts between linear volume and decibels.
 */
#include "core/extensions/AudioExtensions.h"

#include "engine/audio/Decibels.h"
#include "engine/device/Clock.h"

namespace Zorvik::Core::Runtime::Extensions::AudioExtensions {

engine::Routine PlayOneShotDelayed(engine::Ref<engine::AudioSource> anAudioSource,
                                   engine::Ref<engine::AudioClip> anAudioClip, float aDelay)
{
    // A delay of zero or less skips the wait.
    while (aDelay > 0) {
        co_await engine::NextFrame();
        aDelay -= engine::Time().FrameTime();
    }
    anAudioSource->PlayOneShot(anAudioClip);
}

float ToDecibel(float linear)
{
    constexpr float kSilence = -144;
    // The logarithm of 0 is minus infinity, hence the fixed floor; 0.1 gives -20 dB.
    return linear == 0 ? kSilence : 20 * std::log10(linear);
}

float ToLinear(float dB)
{
    return engine::FromDecibels(dB);
}

} // namespace Zorvik::Core::Runtime::Extensions::AudioExtensions
