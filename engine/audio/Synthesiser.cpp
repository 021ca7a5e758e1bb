/*
 * Turns a recipe into 16-bit samples and the gain to play them at. Building a `Mixdown` does the
 * mixing: each voice's notes and their echoes are added into one float buffer, whose end is faded
 * unless the recipe is seamless. `Synthesise` then stretches that buffer to the full 16-bit range
 * and works the gain out from its loudest moment. The noise starts from a fixed seed and is shared
 * by the voices in order.
 */
#include "engine/audio/Synthesiser.h"

#include "engine/audio/Decibels.h"
#include "engine/audio/NoteRenderer.h"

#include <algorithm>
#include <limits>
#include <map>
#include <span>

namespace engine {
namespace {

constexpr float kFaintestEcho = 0.02f;
constexpr std::size_t kFadeOutSamples = kSampleRate / 100;
constexpr std::size_t kMomentSamples = kSampleRate / 5;

/// Adds voices up into one clip.
class Mixdown {
public:
    // The mix has at least one sample, since `AddNote` takes remainders by its length and
    // `Synthesise` looks for its extremes.
    explicit Mixdown(const Recipe& recipe)
        : recipe(recipe), mix(std::max<std::size_t>(SampleAt(recipe.beats), 1))
    {
        for (const Voice& voice : recipe.voices)
            AddVoice(voice);
        // The last sample becomes 0 and the ramp rises backwards from it over 240 samples, 10 ms.
        // A seamless clip runs on into its own start instead.
        if (!recipe.isSeamless)
            for (std::size_t i = 0; i < std::min(kFadeOutSamples, mix.size()); ++i)
                mix[mix.size() - 1 - i] *= static_cast<float>(i) / kFadeOutSamples;
    }

    std::span<const float> Samples() const { return mix; }

private:
    std::size_t SampleAt(double beat) const
    {
        return std::lround(beat * recipe.secondsPerBeat * kSampleRate);
    }

    void AddVoice(const Voice& voice)
    {
        const float end = voice.end.value_or(recipe.beats);
        if (voice.notes.steps == 0) {
            AddNote(voice, RenderNote(voice, 1, (end - voice.start) * recipe.secondsPerBeat, noise),
                    voice.start, 1);
            return;
        }

        // A tune uses few different notes, so each is rendered once.
        std::map<std::pair<float, int>, std::vector<float>> rendered;
        const double step = voice.step;
        for (double first = voice.start; first < end; first += voice.notes.steps * step) {
            for (const Score::Note& note : voice.notes.notes) {
                const double beat = first + note.step * step;
                // Only a note's start is held against the end, so its sound may ring on past it.
                // Stopping here relies on notes sorted by step.
                if (beat >= end)
                    break;
                std::vector<float>& samples = rendered[{note.frequencyRatio, note.steps}];
                if (samples.empty())
                    samples =
                        RenderNote(voice, note.frequencyRatio,
                                   static_cast<float>(note.steps * step) * recipe.secondsPerBeat, noise);
                AddNote(voice, samples, beat, note.strength);
            }
            if (!voice.repeat)
                break;
        }
    }

    void AddNote(const Voice& voice, std::span<const float> samples, double beat, float strength)
    {
        // With an echo gain of 0.5, strength 1 sounds six times, down to 0.03125; the next,
        // 0.0156, is too faint.
        for (; strength > kFaintestEcho; strength *= voice.echo.gain, beat += voice.echo.delay) {
            const float gain = strength * FromDecibels(voice.level);
            std::size_t place = SampleAt(beat);
            for (const float sample : samples) {
                if (place >= mix.size()) {
                    if (!recipe.isSeamless)
                        break;
                    place %= mix.size();
                }
                mix[place++] += sample * gain;
            }
        }
    }

    // Declared before `mix`, whose initialiser reads it through `SampleAt`.
    const Recipe& recipe;
    RandomGenerator noise{1};
    std::vector<float> mix;
};

/// The root mean square of the loudest moment. A shorter click counts for less, as it does to the ear.
float LoudestMoment(std::span<const float> samples)
{
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Keeps `energy` the sum over the last 4800 samples, without summing each window anew.
        if (i >= kMomentSamples)
            energy -= samples[i - kMomentSamples] * samples[i - kMomentSamples];
        most = std::max(most, energy);
    }
    // Divides by a whole moment even for shorter clips: 1200 samples at 0.5 give an energy of 300,
    // hence 0.25.
    return static_cast<float>(std::sqrt(most / kMomentSamples));
}

} // namespace

Waveform Synthesise(const Recipe& recipe)
{
    const Mixdown mixdown(recipe);
    const std::span<const float> mix = mixdown.Samples();
    const auto [lowest, highest] = std::ranges::minmax(mix);
    const float peak = std::max(-lowest, highest);

    Waveform waveform{.samples = std::vector<std::int16_t>(mix.size())};
    // Silence keeps its zero samples and a gain of 0, which avoids dividing by zero below.
    if (peak == 0)
        return waveform;

    const float scale = std::numeric_limits<std::int16_t>::max() / peak;
    std::ranges::transform(mix, waveform.samples.begin(),
                           [scale](float sample) { return static_cast<std::int16_t>(sample * scale); });
    // Undoes the stretching as well: with a peak of 0.8 and a loudest moment of 0.2, the target
    // level is multiplied by 4.
    waveform.gain = FromDecibels(recipe.loudness) * peak / LoudestMoment(mix);
    return waveform;
}

} // namespace engine
