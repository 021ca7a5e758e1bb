/*
 * Plays effects and music through two separate audio sources. There are no on/off flags: a source
 * counts as on while its volume is above a small threshold, so the toggles write the volume and
 * the queries read it back.
 */
#include "game/flow/audio/AudioManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Fields.h"

namespace {

constexpr float kAudibleVolume = 0.01f;
constexpr std::string_view kEffectsLevel = "sfxSound";
constexpr float kEffectsOnDecibels = 10;
constexpr float kEffectsOffDecibels = -80;

} // namespace

void Sound::Describe(engine::Fields<Sound>& fields)
{
    fields.Required("name", &Sound::name);
    fields.Required("clip", &Sound::clip);
}

void AudioManager::Describe(engine::Fields<AudioManager>& fields)
{
    fields.Optional("sfx_sounds", &AudioManager::sfx_sounds);
    fields.Optional("sfx_musics", &AudioManager::sfx_musics);
    fields.Required("musicSource", &AudioManager::musicSource);
    fields.Required("sfxSource", &AudioManager::sfxSource);
    fields.Required("soundMixer", &AudioManager::soundMixer);
}

void AudioManager::PlaySfx(SoundName soundName, bool isloop)
{
    if (const auto found = sfx_sounds.find(soundName); found != sfx_sounds.end()) {
        // The flag belongs to the shared source and not to the clip, so each found effect sets it
        // anew.
        sfxSource->loop = isloop;
        sfxSource->PlayOneShot(found->second);
    }
}

void AudioManager::PlayMusic(MusicType musicType)
{
    // A type without a clip leaves the previous tune playing.
    if (const auto found = sfx_musics.find(musicType); found != sfx_musics.end()) {
        musicSource->clip = found->second;
        musicSource->Play();
    }
}

void AudioManager::ToggleMusic()
{
    musicSource->volume = IsMusicOn() ? 0 : 1;
}

void AudioManager::ToggleSfx()
{
    sfxSource->volume = IsSfxOn() ? 0 : 1;
    // IsSfxOn is asked again after the volume has changed and so gives the new state: from volume
    // 1 the source goes to 0 and the mixer to -80.
    soundMixer->SetLevel(kEffectsLevel, IsSfxOn() ? kEffectsOnDecibels : kEffectsOffDecibels);
}

bool AudioManager::IsMusicOn() const
{
    return musicSource->volume > kAudibleVolume;
}

bool AudioManager::IsSfxOn() const
{
    return sfxSource->volume > kAudibleVolume;
}

void PlayClick()
{
    AudioManager::Instance()->PlaySfx(SoundName::SfxClickButton);
}
