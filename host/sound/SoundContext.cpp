/*
 * Opens an OpenAL device, for speakers or for mixing on demand, and ties its context's lifetime to
 * one object. Both ways of opening end in `Open`, which returns null on failure.
 */
#include "host/sound/SoundContext.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <dlfcn.h>

#include <vector>

namespace host {
namespace {

std::unique_ptr<SoundContext> Open(ALCdevice* device, std::vector<ALCint> attributes)
{
    if (!device)
        return nullptr;

    // The closing 0 ends the list, so the callers' attributes must come without one.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    if (ALCcontext* context = alcCreateContext(device, attributes.data()))
        return std::make_unique<SoundContext>(device, context);
    // No `SoundContext` has taken the device over here, so it must be closed by hand.
    alcCloseDevice(device);
    return nullptr;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA, where OpenAL falls back on it, prints many lines about a missing card.
void QuietenAlsa()
{
    // Never closed: the handler must stay set.
    if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY))
        if (void* setHandler = dlsym(alsa, "snd_lib_error_set_handler"))
            reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

} // namespace

std::unique_ptr<SoundContext> SoundContext::OpenSpeakers()
{
    // Comes first, because opening the device may already make ALSA print.
    QuietenAlsa();
    return Open(alcOpenDevice(nullptr), {});
}

std::unique_ptr<SoundContext> SoundContext::OpenLoopback(int sampleRate)
{
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                                     ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

SoundContext::SoundContext(ALCdevice* device, ALCcontext* context) : device(device), context(context)
{
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE); // The engine has already allowed for distance.
}

SoundContext::~SoundContext()
{
    // A context must not be current when it is destroyed, and the device can close only once its
    // contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void SoundContext::Render(std::span<float> samples)
{
    // OpenAL counts frames, each a left and a right sample: 96000 floats are 48000 frames.
    alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

} // namespace host
