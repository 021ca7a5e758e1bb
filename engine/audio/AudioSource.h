#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

/// Plays clips, on real time, until they end or the source stops running. One that is not running
/// plays nothing.
class AudioSource final : public Component {
public:
    Ref<AudioClip> clip;
    float volume = 1;  ///< Also governs what is already playing.
    bool loop = false; ///< Read by `Play`. One-shots never loop.
    bool playOnEnable = false;

    /// How far from the shown camera it can be heard. Without one it is heard alike everywhere.
    std::optional<float> range;

    static void Describe(Fields<AudioSource>& fields);

    /// Plays `clip` from its start, in place of what `Play` started before.
    void Play();

    /// Plays `shot` once, over whatever is playing. None plays nothing.
    void PlayOneShot(Ref<AudioClip> shot);

    /// Ends the clip and all one-shots.
    void Stop();

    /// Follows the engine's clock, so it is the same with and without a device.
    bool IsPlaying() const;

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
};

} // namespace engine
