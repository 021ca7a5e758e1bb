#pragma once

#include "engine/data/DataAsset.h"

#include <vector>

namespace engine {

class AudioMixer;
class Instrument;
struct Recipe;

/// A sound or a tune. It holds only its recipe: a device that wants samples synthesises them.
/// docs/sound.md describes the data.
class AudioClip final : public DataAsset {
public:
    static void Describe(Fields<AudioClip>& fields);

    float Seconds() const { return length * 60 / tempo; }

    /// What the clip's channel on the mixer makes of it now, as a factor.
    float ChannelGain() const;

    /// A copy that refers to nothing, so that another thread may work from it.
    Recipe MakeRecipe() const;

private:
    float length = 0; ///< In beats.
    float tempo = 60;
    float loudness = -30;
    bool seamless = false;
    std::vector<Ref<Instrument>> voices;
    Ref<AudioMixer> mixer;
    std::string channel;
};

} // namespace engine
