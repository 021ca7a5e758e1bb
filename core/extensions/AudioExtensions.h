#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/routine/Routine.h"

/// Operations on sound.
namespace Zorvik::Core::Runtime::Extensions::AudioExtensions {

/// Plays the clip once after `aDelay` seconds of game time.
engine::Routine PlayOneShotDelayed(engine::Ref<engine::AudioSource> anAudioSource,
                                   engine::Ref<engine::AudioClip> anAudioClip, float aDelay);

/// The type code that goes with the extension below.
constexpr int PlatformAudioType()
{
    return 13;
}
constexpr std::string_view PlatformAudioExtension()
{
    return ".mp3";
}
constexpr std::string_view PlatformFileProtocol()
{
    return "file://";
}

/// Silence is -144 dB.
float ToDecibel(float linear);
float ToLinear(float dB);

} // namespace Zorvik::Core::Runtime::Extensions::AudioExtensions
