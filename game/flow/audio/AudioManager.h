#pragma once

#include "game/Packages.h"
#include "game/flow/audio/SoundName.h"

#include <map>

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
} // namespace engine

/// A clip with its name.
struct Sound {
    static void Describe(engine::Fields<Sound>& fields);

    SoundName name{};
    engine::Ref<engine::AudioClip> clip;
};

/// Plays the effects and the music, across scenes. A name without a clip is silent.
class AudioManager final : public SerializedSingleton<AudioManager> {
public:
    static constexpr SingletonAttribute kSingleton{"AudioManager", true};

    static void Describe(engine::Fields<AudioManager>& fields);

    /// Effects overlap each other.
    void PlaySfx(SoundName soundName, bool isloop = false);

    /// Replaces the tune that is playing, also with itself.
    void PlayMusic(MusicType musicType);

    void ToggleMusic();
    void ToggleSfx();
    bool IsMusicOn() const;
    bool IsSfxOn() const;

    std::map<SoundName, engine::Ref<engine::AudioClip>> sfx_sounds;
    std::map<MusicType, engine::Ref<engine::AudioClip>> sfx_musics;
    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> sfxSource;
    engine::Ref<engine::AudioMixer> soundMixer;

private:
    void Init() override {}
};

/// The sound of a pressed button.
void PlayClick();
