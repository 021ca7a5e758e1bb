/*
 * Passes a component's requests to the engine's `Soundscape`, which keeps the list of what is
 * playing. The source itself holds no playing state, so `Stop` and `IsPlaying` ask there, with the
 * source as the key.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/audio/Soundscape.h"
#include "engine/data/Fields.h"

namespace engine {

void AudioSource::Describe(Fields<AudioSource>& fields)
{
    fields.Optional("clip", &AudioSource::clip);
    fields.Optional("volume", &AudioSource::volume);
    fields.Optional("loop", &AudioSource::loop);
    fields.Optional("playOnEnable", &AudioSource::playOnEnable);
    fields.Optional("range", &AudioSource::range);
    // A source without a range passes, as 1 stands in for it. `Hear` divides by the range, so 0
    // must not get through.
    fields.Check("range must be above 0",
                 [](const AudioSource& source) { return source.range.value_or(1) > 0; });
}

void AudioSource::Play()
{
    // `loop` is turned into a kind here, so a later change to it does not affect this sound.
    if (clip && IsRunning())
        The<Soundscape>().Start(*this, *clip, loop ? Soundscape::Kind::Loop : Soundscape::Kind::Clip);
}

void AudioSource::PlayOneShot(Ref<AudioClip> shot)
{
    if (shot && IsRunning())
        The<Soundscape>().Start(*this, *shot, Soundscape::Kind::OneShot);
}

void AudioSource::Stop()
{
    The<Soundscape>().Stop(*this);
}

bool AudioSource::IsPlaying() const
{
    return The<Soundscape>().IsPlaying(*this);
}

void AudioSource::OnEnabled()
{
    if (playOnEnable)
        Play();
}

} // namespace engine
