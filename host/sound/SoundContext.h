#pragma once

#include <AL/alc.h>

#include <memory>
#include <span>

namespace host {

/// An open OpenAL device whose context is current on every thread. Its limiter keeps the mix from clipping.
class SoundContext {
public:
    /// Null when there is no device. This can take longer than a frame.
    static std::unique_ptr<SoundContext> OpenSpeakers();

    /// A stereo device that mixes only when `Render` asks.
    static std::unique_ptr<SoundContext> OpenLoopback(int sampleRate);

    /// Takes over both.
    SoundContext(ALCdevice* device, ALCcontext* context);
    ~SoundContext();
    SoundContext(const SoundContext&) = delete;
    SoundContext& operator=(const SoundContext&) = delete;

    void Render(std::span<float> samples);

private:
    ALCdevice* device;
    ALCcontext* context;
};

} // namespace host
