/*
 * Looks up named levels in decibels and turns them into factors. Reading, setting and `Gain` go
 * through one lookup, so they treat an unknown name alike.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/Decibels.h"
#include "engine/data/Fields.h"

namespace engine {
namespace {

constexpr float kSilence = -80;

// Generic so that the reference it returns is const for `Level` and writable for `SetLevel`.
auto& LevelIn(auto& levels, std::string_view name)
{
    const auto level = levels.find(name);
    if (level == levels.end())
        throw std::invalid_argument("the mixer exposes no level '" + std::string(name) + "'");
    return level->second;
}

} // namespace

void AudioMixer::Describe(Fields<AudioMixer>& fields)
{
    fields.Required("levels", &AudioMixer::levels);
}

float AudioMixer::Level(std::string_view name) const
{
    return LevelIn(levels, name);
}

void AudioMixer::SetLevel(std::string_view name, float decibels)
{
    LevelIn(levels, name) = decibels;
}

float AudioMixer::Gain(std::string_view name) const
{
    const float level = Level(name);
    // The formula alone would never reach 0: -80 dB still gives 0.0001.
    return level <= kSilence ? 0 : FromDecibels(level);
}

} // namespace engine
