#pragma once

#include "engine/audio/Score.h"
#include "engine/data/DataAsset.h"
#include "engine/data/EnumNames.h"

#include <optional>

namespace engine {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

constexpr EnumNames<Wave, 5> NamesOf(Wave)
{
    using enum Wave;
    return {{{"sine", Sine}, {"triangle", Triangle}, {"square", Square}, {"saw", Saw}, {"noise", Noise}}};
}

/// Frequencies in hertz that a note glides through evenly. Data may give a single one.
struct Sweep {
    std::vector<float> points;

    /// `progress` is held to [0, 1]. Needs at least one point.
    float At(float progress) const;
};

void ReadPlain(const Node& node, Sweep& sweep);

/// Something that comes and goes `rate` times a second.
struct Wobble {
    float rate = 0;
    float depth = 0;

    static void Describe(Fields<Wobble>& fields);
};

/// A second sine wave that bends the first, for bells, mallets and metal.
struct Overtone {
    float ratio = 1;
    float depth = 0; ///< Radians.
    float decay = 1; ///< Seconds.

    static void Describe(Fields<Overtone>& fields);
};

/// Repeats of each note, each `gain` times as strong as the last.
struct Echo {
    float delay = 0; ///< Beats.
    float gain = 0;

    static void Describe(Fields<Echo>& fields);
};

/// One line of a sound: a timbre and the notes that it plays. docs/sound.md explains each field.
struct Voice {
    Wave wave = Wave::Sine;
    float level = 0;
    Sweep pitch{{440}};
    float detune = 0;
    Overtone overtone;
    Sweep lowPass;
    Sweep highPass;
    float resonance = 0.7f;
    std::optional<float> glide;
    Wobble vibrato;
    Wobble tremolo;

    float attack = 0.003f;
    std::optional<float> decay;
    float sustain = 0;
    float release = 0.03f;

    Score notes; ///< Without any, the voice is one note from `start` to `end`.
    float step = 0.5f;
    float start = 0;
    std::optional<float> end;
    bool repeat = false;
    Echo echo;
};

/// A voice as an asset, so that one may start from another.
class Instrument final : public DataAsset, public Voice {
public:
    static void Describe(Fields<Instrument>& fields);
};

/// All that is needed to synthesise a clip.
struct Recipe {
    float beats = 0;
    float secondsPerBeat = 1;
    float loudness = 0;      ///< Of the loudest moment, in decibels below full scale.
    bool isSeamless = false; ///< What rings on past the end is heard at the start.
    std::vector<Voice> voices;
};

} // namespace engine
