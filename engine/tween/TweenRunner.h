#pragma once

#include "engine/scene/Callback.h"
#include "engine/tween/Tween.h"

#include <deque>

namespace engine {

class Clock;
class Engine;

/// All that there is to one tween, delayed call or sequence.
struct TweenState {
    enum class Kind { Vector, Rotation, Sequence, DelayedCall };

    Kind kind = Kind::Vector;
    Ref<const Entity> target; ///< Cleared to kill the tween.
    float duration = 0;
    Vec4 to{};
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loopCount = 1;
    Loop loop = Loop::Restart;
    bool isRealTime = false;
    bool isSpeedBased = false;
    Callback<> onStart;
    Callback<> onComplete;
    std::vector<TweenState> steps;

    std::uint64_t serial = 0;
    std::uint64_t birthFrame = 0;
    double elapsed = 0;
    bool hasBegun = false;
    Vec4 from{};
};

/// Plays the tweens, oldest first, so that of two on one value the newer has the last word.
class TweenRunner {
public:
    explicit TweenRunner(Engine& engine);

    Tween Start(TweenState state);
    TweenState* Find(Tween tween);
    void KillTweensOf(const Entity& target);
    std::size_t Count() const { return playing.size(); }

private:
    void PlayAll();
    void Play(TweenState& tween);

    const Clock& clock;
    std::deque<TweenState> slots; ///< Reused, so that starting a tween allocates nothing.
    std::vector<std::size_t> unused;
    std::vector<std::size_t> playing;
    std::uint64_t lastSerial = 0;
    double leftOver = 0; ///< Game time that the tween now completing did not need.
};

} // namespace engine
