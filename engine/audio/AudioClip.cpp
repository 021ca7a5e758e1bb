/*
 * Describes a clip's data and turns it into a recipe that stands apart from the assets. Lengths
 * are given in beats and `tempo` in beats a minute, and `MakeRecipe` converts the latter to
 * seconds a beat. The limit on duration is checked on such a recipe, so it measures what would be
 * synthesised and not just the stated length.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Recipe.h"
#include "engine/data/Fields.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kMostSeconds = 300;

/// In seconds. All of it is synthesised, also what reaches past the clip's end.
float LongestStretch(const Recipe& recipe)
{
    float longest = recipe.beats * recipe.secondsPerBeat;
    for (const Voice& voice : recipe.voices) {
        // The voice's furthest point in beats. 16 steps of half a beat reach 8 beats, which at
        // tempo 120 is 4 seconds, and the release is added in seconds because tempo does not
        // stretch it.
        const float beats = std::max({voice.start, voice.end.value_or(0), voice.echo.delay,
                                      static_cast<float>(voice.notes.steps) * voice.step});
        longest = std::max(longest, beats * recipe.secondsPerBeat + voice.release);
    }
    return longest;
}

} // namespace

void AudioClip::Describe(Fields<AudioClip>& fields)
{
    fields.Required("length", &AudioClip::length);
    fields.Optional("tempo", &AudioClip::tempo);
    fields.Optional("loudness", &AudioClip::loudness);
    fields.Optional("seamless", &AudioClip::seamless);
    fields.Optional("voices", &AudioClip::voices);
    fields.Optional("mixer", &AudioClip::mixer);
    fields.Optional("channel", &AudioClip::channel);
    fields.Check("length and tempo must be above 0",
                 [](const AudioClip& clip) { return clip.length > 0 && clip.tempo > 0; });
    fields.Check("a voice is empty", [](const AudioClip& clip) {
        return std::ranges::all_of(clip.voices, &Ref<Instrument>::Get);
    });
    fields.Check("the clip or one of its voices lasts over five minutes",
                 [](const AudioClip& clip) { return LongestStretch(clip.MakeRecipe()) <= kMostSeconds; });
    fields.Check("the channel must be a level that the clip's mixer exposes", [](const AudioClip& clip) {
        // Since `Gain` throws for an unknown name, this keeps `ChannelGain` from failing on a
        // loaded clip. Without a mixer, a channel name would have no effect and is refused.
        return clip.mixer ? clip.mixer->Exposes(clip.channel) : clip.channel.empty();
    });
}

float AudioClip::ChannelGain() const
{
    return mixer ? mixer->Gain(channel) : 1;
}

Recipe AudioClip::MakeRecipe() const
{
    Recipe recipe{length, 60 / tempo, loudness, seamless};
    for (const Ref<Instrument>& voice : voices)
        recipe.voices.push_back(*voice);
    return recipe;
}

} // namespace engine
