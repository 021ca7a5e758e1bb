/*
 * Synthesises one note sample by sample. An oscillator, doubled by a detuned twin if the voice
 * asks for it, feeds an optional low-pass and then an optional high-pass filter, and the envelope
 * scales the result. Pitch, filter frequencies and overtone depth are worked out at control ticks
 * and held in between. Oscillators and filters carry state from sample to sample, so each note has
 * its own and must be rendered in order.
 */
#include "engine/audio/NoteRenderer.h"

#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Stays below half the sample rate, where the tangent in `Filter::Tune` would run off to infinity.
constexpr float kHighestFrequency = 0.45f * kSampleRate;

/// Pitch and filters change only once in this many samples.
constexpr std::size_t kControlInterval = 16;

/// What is left after `time` of something that falls by 40 dB in `decay` seconds.
float Decayed(float time, float decay)
{
    // exp(-4.6) is about 0.01, which is 40 dB down.
    return std::exp(-4.6f * time / decay);
}

float Cycle(float turns)
{
    return std::sin(2 * kPi * turns);
}

// Multiplies the stages instead of switching between them, so a note let go during its attack
// fades from the level it had reached, without a jump.
float Envelope(const Voice& voice, float time, float heldFor)
{
    float level = std::min(time / voice.attack, 1.0f);
    // Falls from 1 towards `sustain` once the attack is over. A voice without a decay stays at
    // full level until its release.
    if (voice.decay && time > voice.attack)
        level *= std::lerp(voice.sustain, 1.0f, Decayed(time - voice.attack, *voice.decay));
    if (time > heldFor)
        level *= std::max(0.0f, 1 - (time - heldFor) / voice.release);
    // Swings between 1 and 1 - depth, so tremolo only ever lowers the level for depths from 0 to
    // 1: depth 0.5 moves between 1 and 0.5.
    if (voice.tremolo.depth != 0)
        level *= 1 - voice.tremolo.depth * (1 - Cycle(voice.tremolo.rate * time)) / 2;
    return level;
}

/// A wave whose edges are rounded over two samples, which keeps high notes from aliasing.
class Oscillator {
public:
    void Tune(float hertz) { stride = std::min(hertz, kHighestFrequency) / kSampleRate; }

    /// `bend` is the overtone's depth now, in turns.
    float Next(const Voice& voice, float bend, RandomGenerator& noise)
    {
        // Counts whole turns in double precision and is not wrapped, because the overtone's phase
        // is a multiple of the full count. A wrapped one would make it jump for ratios that are
        // not whole.
        turns += stride;
        const auto overtoneTurns = static_cast<float>(Fraction(turns * voice.overtone.ratio));
        const auto phase =
            static_cast<float>(Fraction(bend == 0 ? turns : turns + bend * Cycle(overtoneTurns)));
        switch (voice.wave) {
        case Wave::Sine: return Cycle(phase);
        case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
        // Two saws half a turn apart cancel to a flat -1 in the first half and 1 in the second: at
        // phase 0.25 it is -0.5 - 0.5. Both edges get the saw's rounding.
        case Wave::Square: return Saw(phase) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f);
        case Wave::Saw: return Saw(phase);
        case Wave::Noise: return noise.Range(-1.0f, 1.0f);
        }
        return 0;
    }

private:
    static double Fraction(double value) { return value - std::floor(value); }

    float Saw(float phase) const
    {
        // 1 right at the wrap and 0 from one sample away. It pulls the jump from 1 to -1 towards 0
        // on both sides, so the two ends meet there. `Tune` must have set a stride above 0.
        const float nearEdge = std::max(0.0f, 1 - std::min(phase, 1 - phase) / stride);
        return 2 * phase - 1 + std::copysign(nearEdge * nearEdge, 0.5f - phase);
    }

    double turns = 0;
    float stride = 0;
};

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    struct Bands {
        float low;
        float high;
    };

    // A higher resonance means less damping, and so a stronger peak at the tuned frequency.
    explicit Filter(float resonance) : damping(1 / resonance) {}

    void Tune(float hertz) { gain = std::tan(kPi * std::min(hertz, kHighestFrequency) / kSampleRate); }

    Bands Next(float input)
    {
        // Solves for the high band with this sample's own feedback included, instead of using the
        // last sample's output. That is what keeps the filter stable when `gain` changes between
        // samples.
        const float high = (input - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        // Both states must be updated after the bands are computed, since those need the old
        // values.
        bandState = gain * high + band;
        lowState = gain * band + low;
        return {low, high};
    }

private:
    float damping;
    float gain = 0;
    float bandState = 0;
    float lowState = 0;
};

} // namespace

std::vector<float> RenderNote(const Voice& voice, float frequencyRatio, float seconds, RandomGenerator& noise)
{
    const bool hasLowPass = !voice.lowPass.points.empty();
    const bool hasHighPass = !voice.highPass.points.empty();
    Oscillator first;
    Oscillator twin;
    Filter lowPass(voice.resonance);
    Filter highPass(voice.resonance);
    float bend = 0;

    // Makes room for the release after the held part. A negative total gives no samples.
    std::vector<float> samples(
        static_cast<std::size_t>(std::max(0.0f, seconds + voice.release) * kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        // Sample 0 is a control tick, so oscillators and filters are tuned before their first use.
        if (i % kControlInterval == 0) {
            // Without a `glide`, the sweeps take the whole note with its release. With one, they
            // reach their last point after that many seconds and stay there.
            const float progress = time / voice.glide.value_or(seconds + voice.release);
            const float semitones = voice.vibrato.depth * Cycle(voice.vibrato.rate * time);
            // Vibrato depth is in semitones, so a swing of 12 doubles the frequency.
            const float hertz = voice.pitch.At(progress) * frequencyRatio * std::exp2(semitones / 12);
            first.Tune(hertz);
            twin.Tune(hertz * std::exp2(voice.detune / 12));
            // Turns radians into the turns that `Cycle` works in.
            bend = voice.overtone.depth / (2 * kPi) * Decayed(time, voice.overtone.decay);
            if (hasLowPass)
                lowPass.Tune(voice.lowPass.At(progress));
            if (hasHighPass)
                highPass.Tune(voice.highPass.At(progress));
        }

        float sample = first.Next(voice, bend, noise);
        // The weights add up to 1, so the twin does not raise the peak level. It is skipped when
        // in tune, which for a noise voice also means fewer draws from `noise`.
        if (voice.detune != 0)
            sample = 0.6f * sample + 0.4f * twin.Next(voice, bend, noise);
        if (hasLowPass)
            sample = lowPass.Next(sample).low;
        if (hasHighPass)
            sample = highPass.Next(sample).high;
        samples[i] = sample * Envelope(voice, time, seconds);
    }
    return samples;
}

} // namespace engine
