#pragma once

namespace engine {

class AudioClip;

/// How a sound reaches the listener.
struct Audibility {
    float gain = 1;
    float pan = 0; ///< From -1 on the left to 1 on the right.

    bool operator==(const Audibility&) const = default;
};

/// What makes sounds heard. A sound is known by a number that is never used again, and one that does
/// not loop ends by itself.
class AudioDevice {
public:
    virtual void Start(int sound, const AudioClip& clip, bool loops) = 0;

    /// Follows `Start` before the next `Flush`, and then comes once a frame.
    virtual void Adjust(int sound, Audibility audibility) = 0;

    virtual void Stop(int sound) = 0;

    /// Ends a frame's changes. While `isPaused`, every sound waits where it is.
    virtual void Flush(bool isPaused) = 0;

protected:
    ~AudioDevice() = default;
};

} // namespace engine
