/*
 * Keeps a list of channels, one for each started sound, and brings OpenAL into line with it at
 * every `Flush`. The device opens and clips are synthesised behind futures, which `Flush` polls
 * without waiting and `CatchUp` waits for. A channel gets its OpenAL source once its clip's buffer
 * is ready; until then its settings are just stored. Buffers are kept by clip and shared by all
 * channels that play it.
 */
#include "host/sound/SoundOutput.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Recipe.h"
#include "engine/audio/Synthesiser.h"
#include "engine/device/Log.h"
#include "host/sound/SoundContext.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace host {
namespace {

constexpr std::size_t kUsualMostChannels = 64;

/// OpenAL would hold a source's gain to 1.
constexpr float kHighestGain = 16;

/// OpenAL puts the stereo speakers 30 degrees to either side.
constexpr float kSpeakerAngle = 0.5236f;

bool IsReady(const auto& future)
{
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Starts as stopped, so a query that fails ends the channel.
ALint StateOf(ALuint source)
{
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace

SoundOutput::SoundOutput(engine::Engine& engine, Target target)
{
    // One warning of ours says all that a player needs. Whoever sets the variable still gets OpenAL's own.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    opening = std::async(std::launch::async, [target] {
        return target == Target::Speakers ? SoundContext::OpenSpeakers()
                                          : SoundContext::OpenLoopback(kLoopbackRate);
    });
    channels.reserve(kUsualMostChannels);
    engine.Attach<engine::AudioDevice>(*this);
}

SoundOutput::~SoundOutput()
{
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    while (!channels.empty())
        Stop(channels.back().sound);
    for (const auto& [clip, buffer] : buffers)
        alDeleteBuffers(1, &buffer.get().name);
}

void SoundOutput::CatchUp()
{
    // The device comes first: filling a buffer needs a current context.
    if (opening.valid())
        TakeDevice();
    for (const Channel& channel : channels)
        BufferOf(*channel.clip).wait();
    Flush(isPaused);
}

std::vector<float> SoundOutput::Render(float seconds)
{
    CatchUp();
    // Two floats a frame: half a second gives 24000 frames and 48000 floats. They start at zero,
    // so without a device the result is silence.
    std::vector<float> samples(2 * std::lround(seconds * kLoopbackRate));
    if (context)
        context->Render(samples);
    return samples;
}

void SoundOutput::Start(int sound, const engine::AudioClip& clip, bool loops)
{
    // Sounds are remembered while the device is still opening, and dropped once it is known that
    // there is none.
    if (context || opening.valid())
        channels.push_back({sound, clip, loops});
}

void SoundOutput::Adjust(int sound, engine::Audibility audibility)
{
    const auto channel = std::ranges::find(channels, sound, &Channel::sound);
    // The new value is stored even when there is no source yet; `Tend` applies it when it makes
    // one.
    if (channel != channels.end() && std::exchange(channel->audibility, audibility) != audibility &&
        channel->source)
        Apply(*channel);
}

void SoundOutput::Stop(int sound)
{
    const auto channel = std::ranges::find(channels, sound, &Channel::sound);
    if (channel == channels.end())
        return;
    if (channel->source)
        alDeleteSources(1, &*channel->source);
    channels.erase(channel);
}

void SoundOutput::Flush(bool paused)
{
    isPaused = paused;
    if (opening.valid() && IsReady(opening))
        TakeDevice();
    if (!context)
        return;

    // Runs backwards because `Stop` erases from the list, which then shifts only channels already
    // tended.
    for (std::size_t i = channels.size(); i-- > 0;)
        if (!Tend(channels[i]))
            Stop(channels[i].sound);
}

void SoundOutput::TakeDevice()
{
    // Taking the result leaves `opening` invalid, so this happens once.
    context = opening.get();
    if (!context) {
        engine::LogWarning("There is no sound device, so the game is silent");
        channels.clear();
    }
}

SoundOutput::Buffer SoundOutput::Upload(const engine::Recipe& recipe)
{
    const engine::Waveform waveform = engine::Synthesise(recipe);
    Buffer buffer{.gain = waveform.gain};
    alGenBuffers(1, &buffer.name);
    // Mono, because OpenAL places only mono sounds in space.
    alBufferData(buffer.name, AL_FORMAT_MONO16, waveform.samples.data(),
                 static_cast<ALsizei>(std::span(waveform.samples).size_bytes()), engine::kSampleRate);
    return buffer;
}

const std::shared_future<SoundOutput::Buffer>& SoundOutput::BufferOf(const engine::AudioClip& clip)
{
    auto& buffer = buffers[clip.Id()];
    // A new map entry holds an invalid future, so the first request starts the work and later ones
    // share it. The recipe is made on the calling thread, and the worker gets its own copy.
    if (!buffer.valid())
        buffer = std::async(std::launch::async, Upload, clip.MakeRecipe());
    return buffer;
}

bool SoundOutput::Tend(Channel& channel)
{
    if (!channel.source) {
        const auto& buffer = BufferOf(*channel.clip);
        // Still counts as alive, and is tried again at the next flush.
        if (!IsReady(buffer))
            return true;

        ALuint source = 0;
        alGenSources(1, &source);
        // OpenAL has no source left to give, so this sound is given up.
        if (source == 0)
            return false;
        channel.source = source;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer.get().name));
        alSourcei(source, AL_LOOPING, channel.loops);
        alSourcef(source, AL_MAX_GAIN, kHighestGain);
        Apply(channel);
    }

    // Read before playing, so a source made just now is still initial and not taken for finished.
    // While paused it stays initial, and starts on resuming.
    const ALint state = StateOf(*channel.source);
    if (state == AL_PLAYING && isPaused)
        alSourcePause(*channel.source);
    else if ((state == AL_INITIAL || state == AL_PAUSED) && !isPaused)
        alSourcePlay(*channel.source);
    return state != AL_STOPPED;
}

void SoundOutput::Apply(const Channel& channel)
{
    // The sound sits on a unit circle before the listener, who looks along -z: a pan of 1 gives
    // about (0.5, 0, -0.87). Called only when the buffer is ready, as `get` would otherwise block.
    const float angle = channel.audibility.pan * kSpeakerAngle;
    alSourcef(*channel.source, AL_GAIN, channel.audibility.gain * BufferOf(*channel.clip).get().gain);
    alSource3f(*channel.source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
}

} // namespace host
