#pragma once

#include "engine/data/DataAsset.h"

#include <map>
#include <string_view>

namespace engine {

/// Named levels in decibels, each of which governs the clips that name it as their channel.
class AudioMixer final : public DataAsset {
public:
    static void Describe(Fields<AudioMixer>& fields);

    bool Exposes(std::string_view name) const { return levels.contains(name); }

    /// These three throw for a name that the mixer does not expose.
    float Level(std::string_view name) const;
    void SetLevel(std::string_view name, float decibels);

    /// The level as a factor; -80 dB and below is silence.
    float Gain(std::string_view name) const;

private:
    std::map<std::string, float, std::less<>> levels;
};

} // namespace engine
