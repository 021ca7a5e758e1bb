/*
 * Plays one layer: transitions pick the state, time moves its clip on, and the pose is laid on the
 * rig by weight. In a frame, Evaluate runs for each trigger and once without, then Advance, then
 * Pose if the result is to be shown. `progress` counts clip lengths, so 2.25 is a quarter into the
 * third round. `shown` outlives the frame, as the next fade starts from it.
 */
#include "engine/anim/LayerPlayer.h"

#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

bool AllHold(const AnimatorConditions& conditions, const ParameterValues& values)
{
    return std::ranges::all_of(conditions, [&](const AnimatorCondition& condition) {
        const auto value = values.find(condition.parameter);
        return condition.Holds(value == values.end() ? 0 : value->second);
    });
}

// Without a trigger this equals the empty one that Evaluate is given in its last pass, so such a
// transition is never taken on a trigger's behalf.
std::optional<int> TriggerOf(const AnimatorTransition& transition)
{
    return transition.trigger ? std::optional(Animator::IdOf(*transition.trigger)) : std::nullopt;
}

} // namespace

LayerPlayer::LayerPlayer(const AnimatorLayer& layer, Rig& rig) : weight(layer.weight), layer(layer)
{
    std::vector<Ref<SceneObject>> mask;
    for (const std::string& path : layer.mask)
        mask.push_back(rig.Find(path));
    const auto isInMask = [&](const SceneObject& object) {
        // A mask path that finds nothing still counts as a mask, so a layer with only such paths
        // moves nothing rather than the whole model.
        return mask.empty() ||
               std::ranges::any_of(mask, [&](auto top) { return top && object.IsWithin(*top); });
    };

    for (const auto& [name, clip] : layer.states) {
        State& state = states.emplace_back(State{name, clip});
        if (!clip)
            continue;
        for (const auto& [path, track] : clip->tracks)
            if (const Ref<SceneObject> object = rig.Find(path); object && isInMask(*object))
                state.tracks.push_back({&track, rig.Claim(*object, track)});
    }
    // Sized after the claims, as the joint numbers they gave index both lists, and before Restart,
    // which copies one to the other.
    shown.resize(rig.JointCount());
    fadingOut.resize(rig.JointCount());
    Restart(0);
}

void LayerPlayer::Restart(float phase)
{
    Enter(layer.start, 0);
    // Enter has just set both of these, so they must follow it. With the flag cleared, conditions
    // count from the first evaluation.
    progress = glm::fract(phase);
    isNewState = false;
}

void LayerPlayer::Evaluate(std::optional<int> trigger, const ParameterValues& values)
{
    // A state is shown for a frame before its conditions count, since they may lag behind a trigger.
    if (isNewState && !trigger)
        return;

    for (const AnimatorTransition& transition : layer.transitions) {
        if (progress >= transition.after && TriggerOf(transition) == trigger &&
            AllHold(transition.when, values) && transition.Leaves(StateName())) {
            Enter(transition.to, transition.fade);
            return;
        }
    }
}

void LayerPlayer::Enter(std::string_view state, float fade)
{
    // Fading from the pose last shown lets one fade interrupt another without a jump.
    fadingOut = shown;
    fadeSeconds = fadeLeft = fade;
    current = std::ranges::find(states, state, &State::name) - states.begin();
    progress = 0;
    isNewState = true;
}

bool LayerPlayer::Advance(float seconds, float speed, SceneObject& listener)
{
    // Read before the fade is shortened: the step that ends a fade still reports a change, so that
    // the final, unmixed pose gets shown.
    const bool wasSettled = !std::exchange(isNewState, false) && fadeLeft <= 0;
    fadeLeft = std::max(0.0f, fadeLeft - seconds);

    const Ref<AnimationClip> clip = states[current].clip;
    const double from = progress;
    progress += seconds * speed / (clip ? clip->length : 1);
    // Tests where the step began, so the step that carries an unlooped clip past its end still
    // counts and sends its last events.
    const bool moved = clip && speed != 0 && (clip->loop || from <= 1);
    if (moved)
        SendEvents(*clip, from, listener);
    return moved || !wasSettled;
}

void LayerPlayer::SendEvents(const AnimationClip& clip, double from, SceneObject& listener) const
{
    // An event is due once its time is reached; those at the very start are due on leaving it.
    const double to = progress;
    // A looping step from 0.9 to 1.2 visits rounds 0 and 1, and sends an event at 0.1 as 1.1.
    // Playing backwards sends none.
    const double lastRound = clip.loop ? std::floor(to) : 0;
    for (double round = std::floor(from); round <= lastRound; ++round)
        for (const auto& [time, message] : clip.events)
            if ((round + time > from || from == 0) && round + time <= to)
                listener.Send(message);
}

void LayerPlayer::Sample()
{
    std::ranges::fill(shown, Covering{});
    const State& state = states[current];
    for (const auto& [track, joint] : state.tracks) {
        const bool loops = state.clip->loop;
        const double time = loops ? glm::fract(progress) : std::max(progress, 0.0);
        shown[joint] = {track->Sample(static_cast<float>(time), loops), 1};
    }
    if (fadeLeft <= 0)
        return;

    const float t = 1 - fadeLeft / fadeSeconds;
    for (std::size_t joint = 0; joint < shown.size(); ++joint) {
        // A quarter into a fade, a joint that both states move at full weight mixes 0.25 of the
        // new pose with 0.75 of the old. One that only the old state moves keeps its pose, while
        // its weight sinks to 0.75.
        const float incoming = shown[joint].weight * t;
        const float total = incoming + fadingOut[joint].weight * (1 - t);
        if (total > 0)
            shown[joint] = {Blend(fadingOut[joint].pose, shown[joint].pose, incoming / total), total};
    }
}

void LayerPlayer::Pose(Rig& rig)
{
    if (weight <= 0)
        return;
    Sample();
    for (std::size_t joint = 0; joint < shown.size(); ++joint)
        rig.Cover(joint, shown[joint].pose, shown[joint].weight * weight);
}

// Puts the time back but not `shown`, so the caller must pose the layer again afterwards, or a
// later fade would start from the wrong pose.
void LayerPlayer::PoseAt(Rig& rig, double share)
{
    const double now = std::exchange(progress, share);
    Pose(rig);
    progress = now;
}

} // namespace engine
