/*
 * Plays the started tweens once a frame. PlayAll hands each occupied slot to Play, which turns
 * elapsed time into a loop index and a progress; ShowLoop adapts these to the loop mode, Show
 * eases the progress and writes the value, and ShowSteps shares a sequence's time among its steps.
 * An empty target is the one sign that a tween is over: killing, failing and completing all clear
 * it, and PlayAll then empties the slot for reuse. Serials tell an old handle from the slot's next
 * tween.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {
namespace {

// Frame times are floats: without this a tween of a whole number of frames could take one more.
constexpr double kTimeTolerance = 1e-6;

Quat AsRotation(Vec4 v)
{
    return {v.w, v.x, v.y, v.z};
}

/// The rotation `amount` of the shortest way from one to the other; beyond 1 it keeps on turning.
Vec4 TurnedBy(Vec4 from, Vec4 to, float amount)
{
    Quat turn = AsRotation(to) * glm::conjugate(AsRotation(from));
    // A quaternion and its negative are the same rotation, and the one with positive w turns by
    // less than 180 degrees: w = -0.5 stands for 240 degrees, its negative for 120 the other way.
    if (turn.w < -1e-6f) // An exact half turn keeps the direction in which it was written.
        turn = -turn;
    const Vec3 axis(turn.x, turn.y, turn.z);
    const float sine = glm::length(axis);
    // Equal rotations leave no axis, and the division below would be by zero.
    if (sine == 0)
        return to;
    // Scales the angle and applies the turn on top of the start: an amount of 1.5 on a quarter
    // turn gives 135 degrees.
    const Quat result = glm::angleAxis(2 * std::atan2(sine, turn.w) * amount, axis / sine) * AsRotation(from);
    return {result.x, result.y, result.z, result.w};
}

// Runs its body once per tween, at the first showing, so that a later step of a sequence starts
// from where the earlier ones left the value.
void Begin(TweenState& tween)
{
    if (std::exchange(tween.hasBegun, true))
        return;
    if (tween.get)
        tween.from = tween.get();
    // From 2 to 10 at a speed of 4 takes 8 / 4 = 2 seconds. A speed of 0 gives no duration, and
    // the tween jumps to its end.
    if (tween.isSpeedBased)
        tween.duration = tween.duration > 0 ? glm::distance(tween.from, tween.to) / tween.duration : 0;
    tween.onStart();
}

// Declared ahead because Show and ShowSteps call each other: a step may itself be a sequence.
void Show(TweenState& tween, float progress, float wholeLoops = 0);

// With steps of 0.5 and 0.25 seconds, a time of 0.6 shows the first at 1 and the second at 0.1 /
// 0.25 = 0.4. A step without duration takes the other branch, so nothing is divided by zero.
void ShowSteps(std::span<TweenState> steps, float time)
{
    if (steps.empty())
        return;
    TweenState& step = steps.front();
    if (time < step.duration) {
        // Played backwards, the later steps are undone first.
        for (auto later = steps.rbegin(); later != std::prev(steps.rend()); ++later)
            if (later->hasBegun)
                Show(*later, 0);
        Show(step, time / step.duration);
    } else {
        // Finished steps are shown at their end again, so a long frame that leaps over one still
        // applies it before the next reads its start value.
        Show(step, 1);
        ShowSteps(steps.subspan(1), time - step.duration);
    }
}

void Show(TweenState& tween, float progress, float wholeLoops)
{
    // Steps have targets of their own, which can vanish while the sequence plays on.
    if (!tween.target)
        return;
    Begin(tween);
    // In the third incremental loop wholeLoops is 2, so an eased progress of 0.5 adds 2.5 times
    // the change.
    const float amount = wholeLoops + Eased(tween.ease, progress);
    // At full progress infinity replaces the duration, lest rounding leave the last step just
    // short. For the same reason an amount of exactly 1 writes `to` itself.
    if (tween.kind == TweenState::Kind::Sequence)
        ShowSteps(tween.steps, progress < 1 ? progress * tween.duration : INFINITY);
    else if (tween.kind == TweenState::Kind::Rotation)
        tween.set(amount == 1 ? tween.to : TurnedBy(tween.from, tween.to, amount));
    else if (tween.kind == TweenState::Kind::Vector)
        tween.set(amount == 1 ? tween.to : tween.from + (tween.to - tween.from) * amount);
}

void ShowLoop(TweenState& tween, double loopIndex, float progress)
{
    // Loops count from 0, so the odd ones run backwards: index 1 at progress 0.25 shows 0.75, and
    // a yoyo of two loops ends at its start value.
    const bool isBackwards = tween.loop == Loop::Yoyo && std::fmod(loopIndex, 2) == 1;
    Show(tween, isBackwards ? 1 - progress : progress,
         tween.loop == Loop::Incremental ? static_cast<float>(loopIndex) : 0);
}

} // namespace

TweenRunner::TweenRunner(Engine& engine) : clock(engine.Time())
{
    engine.On(Phase::Tweens, [this] { PlayAll(); });
}

Tween TweenRunner::Start(TweenState state)
{
    // Growing a deque at its end leaves references to its elements valid. Play relies on this: a
    // callback may start a tween while Play still holds a reference to its own.
    if (unused.empty()) {
        unused.push_back(slots.size());
        slots.emplace_back();
    }
    const std::size_t slot = unused.back();
    unused.pop_back();
    playing.push_back(slot);

    state.serial = ++lastSerial;
    state.birthFrame = clock.FrameCount();
    // During a completion callback leftOver holds the surplus: if the old tween needed 1 second
    // and 1.004 had passed, its successor starts at 0.004.
    state.elapsed = state.isRealTime ? 0 : leftOver;
    slots[slot] = std::move(state);
    return {slot, lastSerial};
}

TweenState* TweenRunner::Find(Tween tween)
{
    if (tween.slot >= slots.size())
        return nullptr;
    TweenState& state = slots[tween.slot];
    // Both tests are needed: a reused slot has another serial, while a killed tween keeps its
    // serial until it is swept.
    return state.serial == tween.serial && state.target ? &state : nullptr;
}

void TweenRunner::KillTweensOf(const Entity& target)
{
    // Compares the targets of whole tweens only; a step inside a sequence is not found by its own
    // target.
    for (const std::size_t slot : playing)
        if (TweenState& tween = slots[slot];
            tween.target.Get() == &target && tween.kind != TweenState::Kind::DelayedCall)
            tween.target = {};
}

void TweenRunner::PlayAll()
{
    // Callbacks may append to the list, hence the index instead of an iterator. The newcomers are
    // not due in this frame, so the count is taken beforehand.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        TweenState& tween = slots[playing[i]];
        if (!tween.target || tween.birthFrame == clock.FrameCount())
            continue;
        try {
            Play(tween);
        } catch (const std::exception& error) {
            // Clearing the target drops the failing tween for good, while the others play on.
            ReportFailure(std::exchange(tween.target, {}).Get(), error);
        }
    }
    // Erasing keeps the order, and with it the rule that the newer tween writes last. Resetting
    // the slot also releases the callbacks and what they captured.
    std::erase_if(playing, [this](std::size_t slot) {
        if (slots[slot].target)
            return false;
        slots[slot] = {};
        unused.push_back(slot);
        return true;
    });
}

void TweenRunner::Play(TweenState& tween)
{
    const double step = tween.isRealTime ? clock.RealFrameTime() : clock.FrameTime();
    tween.elapsed += step;
    const double time = tween.elapsed - tween.delay;
    // While its clock stands still a tween neither writes its value nor completes.
    if (step == 0 || time + kTimeTolerance < 0)
        return;

    // Must precede the total, since a speed-based tween gets its real duration here.
    Begin(tween);
    const double total = double{tween.duration} * tween.loopCount;
    if (tween.duration > 0 && (tween.loopCount == kForever || time + kTimeTolerance < total)) {
        // With a duration of 0.5, a time of 1.2 gives 2.4: loop index 2 at progress 0.4. The
        // tolerance lets a time slightly below 0 through, which max lifts to 0.
        const double loops = std::max(time, 0.0) / tween.duration;
        ShowLoop(tween, std::floor(loops), static_cast<float>(loops - std::floor(loops)));
        return;
    }

    // Ends exactly on the last loop's final value, however far the frame overshot.
    ShowLoop(tween, std::max(tween.loopCount, 1) - 1, 1);
    // The setter or the start callback may have killed the tween, and then no completion is due.
    // Otherwise it is over before its callback runs, so the callback already sees it as inactive.
    if (!std::exchange(tween.target, {}))
        return;

    // Tweens that chain one another keep their rhythm, whatever the frame rate.
    leftOver = tween.isRealTime ? 0 : std::clamp(time - total, 0.0, step);
    tween.onComplete();
    leftOver = 0;
}

} // namespace engine
