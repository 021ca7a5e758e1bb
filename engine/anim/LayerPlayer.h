#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Rig.h"

namespace engine {

/// An animator's bools and floats by identifier. One that was never set is 0.
using ParameterValues = std::map<int, float>;

/// Runs one layer of a controller for one animator.
class LayerPlayer {
public:
    float weight;

    /// Binds the names in the layer's clips to joints of `rig`. `layer` must outlive this.
    LayerPlayer(const AnimatorLayer& layer, Rig& rig);

    std::string_view StateName() const { return states[current].name; }

    void Restart(float phase);

    /// Takes the first transition that fits: among those of `trigger`, or else those that need none.
    void Evaluate(std::optional<int> trigger, const ParameterValues& values);

    /// Sends the events that the clip passes to `listener`. False if the pose stays as it was.
    bool Advance(float seconds, float speed, SceneObject& listener);

    /// Lays the layer's pose over what `rig` holds so far.
    void Pose(Rig& rig);

    /// The same at `share` of the way through its clip, leaving its own time as it is.
    void PoseAt(Rig& rig, double share);

private:
    struct BoundTrack {
        const AnimationTrack* track;
        std::size_t joint;
    };

    struct State {
        std::string_view name;
        Ref<AnimationClip> clip;
        std::vector<BoundTrack> tracks;
    };

    /// What the layer asks of a joint. At weight 0 the lower layers show.
    struct Covering {
        PoseOffset pose;
        float weight = 0;
    };

    void Enter(std::string_view state, float fade);
    void SendEvents(const AnimationClip& clip, double from, SceneObject& listener) const;
    void Sample();

    const AnimatorLayer& layer;
    std::vector<State> states;
    std::size_t current = 0;
    double progress = 0; ///< In lengths of the clip.
    bool isNewState = true;
    float fadeSeconds = 0;
    float fadeLeft = 0;
    std::vector<Covering> shown; ///< By joint.
    std::vector<Covering> fadingOut;
};

} // namespace engine
