#pragma once

#include "engine/audio/AudioSource.h"

#include <vector>

namespace engine {

class Engine;

/// Keeps track of all that is playing, and tells the engine's `AudioDevice`, if it has one.
class Soundscape {
public:
    enum class Kind { Clip, Loop, OneShot };

    explicit Soundscape(Engine& engine);

    /// A source plays any number of one-shots, and one sound of the other kinds.
    void Start(AudioSource& source, AudioClip& clip, Kind kind);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

private:
    struct Sound {
        int number;
        Ref<AudioSource> source;
        Ref<AudioClip> clip;
        Kind kind;
        double endsAt; ///< Real time.
    };

    template <class Predicate>
    void StopIf(Predicate matches);
    void Update();

    Engine& engine;
    std::vector<Sound> sounds;
    int lastNumber = 0;
};

} // namespace engine
