/*
 * Reads animation clips from data and works out an object's pose offset at a given time. Sample
 * wraps or limits the time, then asks each set of keyframes for its value. Keyframes lays its keys
 * on an endless Timeline, so the search and the slopes need no special cases at either end.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/data/Fields.h"

#include <algorithm>

namespace engine {
namespace {

using Key = Keyframes::Key;

/// The keys on an endless time line: a loop repeats them, and any other clip holds its first and last.
class Timeline {
public:
    Timeline(const Keyframes& frames, bool loops)
        : frames(frames), count(static_cast<int>(frames.keys.size())), loops(loops)
    {
        // A key at the very end of a loop stands for the next round's first, and may be a full turn on.
        if (loops && !frames.isEvenlySpaced && frames.keys.back().time - frames.keys.front().time == 1) {
            // With keys at 0 and 1 valued 0 and 360, one key remains and each round adds 360, so a
            // turn carries on instead of jumping back.
            --count;
            gainPerRound = frames.keys.back().value - frames.keys.front().value;
        }
    }

    Key operator[](int index) const
    {
        // The second remainder handles negative indexes: with 4 looping keys, -1 becomes key 3 of
        // the round before.
        const int inside = loops ? (index % count + count) % count : std::clamp(index, 0, count - 1);
        // A held key moves one whole unit of time per step past the end, so times keep rising and
        // the search in At ends.
        const auto beyond = static_cast<float>(loops ? (index - inside) / count : index - inside);
        const Key& key = frames.keys[inside];
        // Four looping values sit at 0, 0.25, 0.5 and 0.75, leaving room to return to the first.
        // Without a loop they sit at 0, 1/3, 2/3 and 1.
        const float evenTime = static_cast<float>(inside) / static_cast<float>(loops ? count : count - 1);
        return {(frames.isEvenlySpaced ? evenTime : key.time) + beyond, key.value + gainPerRound * beyond};
    }

private:
    // A reference, so the keyframes must outlive the line.
    const Keyframes& frames;
    int count;
    bool loops;
    Vec3 gainPerRound{0};
};

/// The harmonic mean of the slopes on both sides, and level at a turning point, so nothing overshoots.
Vec3 SlopeAt(const Key& before, const Key& key, const Key& after)
{
    // Neighbouring keys need different times, or this divides by zero.
    const Vec3 in = (key.value - before.value) / (key.time - before.time);
    const Vec3 out = (after.value - key.value) / (after.time - key.time);
    Vec3 slope{0};
    for (int axis = 0; axis < 3; ++axis)
        if (in[axis] * out[axis] > 0)
            slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
    // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5, nearer the gentler side. Opposite signs give 0.
    return slope;
}

} // namespace

PoseOffset Blend(const PoseOffset& from, const PoseOffset& to, float t)
{
    // Returning an end as it is also keeps t from reaching beyond either pose.
    if (t <= 0)
        return from;
    if (t >= 1)
        return to;
    return {glm::mix(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
            glm::mix(from.scale, to.scale, t)};
}

Vec3 Keyframes::At(float time, bool loops, bool isLinear) const
{
    // A single key is constant. Leaving here also keeps the even spacing from dividing by zero.
    if (keys.size() == 1)
        return keys.front().value;

    const Timeline line(*this, loops);
    // Starts one key early, because the time may lie before the first key. The loop stops with the
    // time between this key and the next.
    int index = -1;
    while (line[index + 1].time <= time)
        ++index;

    const Key from = line[index];
    const Key to = line[index + 1];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (isLinear)
        return glm::mix(from.value, to.value, t);

    // Slopes are per unit of time, so multiplying by the span fits them to t, which runs from 0 to
    // 1 between the two keys.
    const Vec3 leaving = SlopeAt(line[index - 1], from, to) * span;
    const Vec3 arriving = SlopeAt(from, to, line[index + 2]) * span;
    // A cubic Hermite curve: it meets both keys exactly and leaves and arrives with the given
    // slopes.
    return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) +
           t * (1 - t) * ((1 - t) * leaving - t * arriving);
}

void ReadPlain(const Node& node, Keyframes& frames)
{
    frames = {};
    if (node.IsMap()) {
        // The map sorts the keys and keeps their times distinct, as the search and SlopeAt need.
        for (const auto& [time, value] : ReadValue<std::map<float, Vec3>>(node)) {
            if (time < 0 || time > 1)
                node.Refuse("the times of keys run from 0 to 1");
            frames.keys.push_back({time, value});
        }
    } else if (node.IsList() && std::ranges::any_of(node.items, &Node::IsList)) {
        // A list holding another list is a series of keys. A flat list such as [1, 2, 3] is one
        // vector and falls to the last case.
        frames.isEvenlySpaced = true;
        for (const Node& item : node.items)
            frames.keys.push_back({0, ReadValue<Vec3>(item)});
    } else {
        frames.keys.push_back({0, ReadValue<Vec3>(node)});
    }
}

void AnimationTrack::Describe(Fields<AnimationTrack>& fields)
{
    fields.Optional("at", &AnimationTrack::at);
    fields.Optional("turn", &AnimationTrack::turn);
    fields.Optional("size", &AnimationTrack::size);
    fields.Optional("spin", &AnimationTrack::spin);
    fields.Optional("shift", &AnimationTrack::shift);
    fields.Optional("linear", &AnimationTrack::linear);
}

PoseOffset AnimationTrack::Sample(float time, bool loops) const
{
    // Only a loop uses shift: 0.8 with a shift of 0.5 wraps to 0.3. Any other clip stays at its
    // end after 1.
    time = loops ? glm::fract(time + shift) : std::min(time, 1.0f);

    PoseOffset pose;
    if (!at.IsEmpty())
        pose.position = at.At(time, loops, linear);
    if (!turn.IsEmpty())
        pose.rotation = FromEuler(turn.At(time, loops, linear));
    // The whole spin is reached at time 1 and is applied on top of any keyed turn.
    if (spin != Vec3(0))
        pose.rotation *= FromEuler(spin * time);
    if (!size.IsEmpty())
        pose.scale = size.At(time, loops, linear);
    return pose;
}

void AnimationClip::Describe(Fields<AnimationClip>& fields)
{
    fields.Required("length", &AnimationClip::length);
    fields.Optional("loop", &AnimationClip::loop);
    fields.Optional("tracks", &AnimationClip::tracks);
    fields.Optional("events", &AnimationClip::events);
    fields.Check("a clip's length must be above 0",
                 [](const AnimationClip& clip) { return clip.length > 0; });
    fields.Check("the times of events run from 0 to 1", [](const AnimationClip& clip) {
        // The map is sorted by time, so checking its first and last entries covers the rest.
        return clip.events.empty() || (clip.events.begin()->first >= 0 && clip.events.rbegin()->first <= 1);
    });
}

} // namespace engine
