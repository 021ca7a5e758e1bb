/*
 * Keeps the list of playing sounds by the engine's clock and mirrors it to an audio device if
 * there is one. `Start` and `Stop` change the list and tell the device at once, while `Update`,
 * run in the engine's sound phase, sends volume and pan, flushes, and drops what has ended.
 * Without a device the list is kept just the same, so `IsPlaying` gives the same answers.
 */
#include "engine/audio/Soundscape.h"

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kUsualMostSounds = 64;

/// A source is at full volume within this part of its range.
constexpr float kNearRange = 0.3f;

/// Something straight to one side is still heard a little on the other.
constexpr float kWidestPan = 0.7f;

// Worked out anew for each update, so changes to volume, mixer level, source or camera position
// reach sounds that are already playing.
Audibility Hear(const AudioSource& source, const AudioClip& clip)
{
    const float gain = source.volume * clip.ChannelGain();
    if (!source.range)
        return {gain};

    const Ref<Camera> listener = ShownCamera();
    // With no camera shown there is nowhere to listen from, so a source with a range is silent.
    if (!listener)
        return {0};
    const Vec3 offset = source.Position() - listener->Position();
    // With a range of 10, it is 1 up to a distance of 3, 0.5 at 6.5, and 0 from 10 on.
    const float nearness = 1 - glm::smoothstep(kNearRange, 1.0f, glm::length(offset) / *source.range);
    // The dot product is 1 straight to the right, -1 to the left, and 0 ahead or behind.
    return {gain * nearness, kWidestPan * glm::dot(Normalized(offset), listener->Object().Right())};
}

} // namespace

Soundscape::Soundscape(Engine& engine) : engine(engine)
{
    sounds.reserve(kUsualMostSounds);
    engine.On(Phase::Sound, [this] { Update(); });
}

template <class Predicate>
void Soundscape::StopIf(Predicate matches)
{
    // The device must be told before the sounds are erased, as their numbers go with them.
    if (auto* device = engine.Find<AudioDevice>())
        for (const Sound& sound : sounds)
            if (matches(sound))
                device->Stop(sound.number);
    std::erase_if(sounds, matches);
}

void Soundscape::Start(AudioSource& source, AudioClip& clip, Kind kind)
{
    // A clip or loop replaces the source's earlier clip or loop, whichever of the two it was.
    // One-shots neither stop others nor are stopped here.
    if (kind != Kind::OneShot)
        StopIf(
            [&](const Sound& sound) { return sound.source.Get() == &source && sound.kind != Kind::OneShot; });

    // A loop gets an end time too, but `Update` ignores it.
    sounds.push_back({++lastNumber, source, clip, kind, engine.Time().RealTime() + clip.Seconds()});
    if (auto* device = engine.Find<AudioDevice>())
        device->Start(lastNumber, clip, kind == Kind::Loop);
}

void Soundscape::Stop(const AudioSource& source)
{
    StopIf([&](const Sound& sound) { return sound.source.Get() == &source; });
}

bool Soundscape::IsPlaying(const AudioSource& source) const
{
    return std::ranges::any_of(sounds, [&](const Sound& sound) { return sound.source.Get() == &source; });
}

void Soundscape::Update()
{
    if (auto* device = engine.Find<AudioDevice>()) {
        // Comes before the removal below, so even a sound that is already over gets the `Adjust`
        // that must follow its `Start` before the flush.
        for (const Sound& sound : sounds)
            device->Adjust(sound.number, Hear(*sound.source, *sound.clip));
        device->Flush(!engine.IsInForeground());
    }
    // The device gets no `Stop` for these, because a sound that does not loop ends there by
    // itself.
    std::erase_if(sounds, [now = engine.Time().RealTime()](const Sound& sound) {
        return sound.kind != Kind::Loop && sound.endsAt <= now;
    });
}

} // namespace engine
