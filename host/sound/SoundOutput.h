#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Ref.h"

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Engine;
struct Recipe;
} // namespace engine

namespace host {

class SoundContext;

/// Plays the engine's sounds through OpenAL. The device is opened, and each clip synthesised when it
/// is first played, on other threads: a sound starts late rather than hold up a frame.
class SoundOutput final : public engine::AudioDevice {
public:
    enum class Target { Speakers, Loopback };

    static constexpr int kLoopbackRate = 48000;

    explicit SoundOutput(engine::Engine& engine, Target target = Target::Speakers);
    ~SoundOutput();

    /// Waits for the device and for the clips that are playing, and starts those.
    void CatchUp();

    /// The next stretch of a loopback device's mix, left and right by turns.
    std::vector<float> Render(float seconds);

    void Start(int sound, const engine::AudioClip& clip, bool loops) override;
    void Adjust(int sound, engine::Audibility audibility) override;
    void Stop(int sound) override;
    void Flush(bool paused) override;

private:
    struct Buffer {
        unsigned name = 0;
        float gain = 0;
    };

    struct Channel {
        int sound = 0;
        engine::Ref<const engine::AudioClip> clip;
        bool loops = false;
        engine::Audibility audibility;
        std::optional<unsigned> source; ///< None until the clip is ready.
    };

    static Buffer Upload(const engine::Recipe& recipe);
    void TakeDevice();
    const std::shared_future<Buffer>& BufferOf(const engine::AudioClip& clip);

    /// Starts, pauses or resumes a channel. False once it is over.
    bool Tend(Channel& channel);
    void Apply(const Channel& channel);

    std::future<std::unique_ptr<SoundContext>> opening;
    std::unique_ptr<SoundContext> context;
    std::map<int, std::shared_future<Buffer>> buffers; ///< By the clip's identifier.
    std::vector<Channel> channels;
    bool isPaused = false;
};

} // namespace host
