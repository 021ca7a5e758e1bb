#include "engine/anim/Animator.h"

#include "engine/Engine.h"
#include "engine/anim/LayerPlayer.h"
#include "engine/data/Fields.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Prefetch.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

bool HasEveryPart(const Animator& animator)
{
    const Rig rig(animator.Object());
    const auto exists = [&](const std::string& path) { return static_cast<bool>(rig.Find(path)); };
    const auto canPlay = [&](const Ref<AnimationClip>& clip) {
        return !clip ||
               std::ranges::all_of(clip->tracks, [&](const auto& track) { return exists(track.first); });
    };
    if (!animator.controller)
        return canPlay(animator.clip);
    return std::ranges::all_of(animator.controller->layers, [&](const AnimatorLayer& layer) {
        return std::ranges::all_of(layer.mask, exists) &&
               std::ranges::all_of(layer.states, [&](const auto& state) { return canPlay(state.second); });
    });
}

} // namespace

/// Advances the running animators, in the order in which they were enabled.
class AnimatorRunner {
public:
    explicit AnimatorRunner(Engine& engine)
    {
        engine.On(Phase::Animators, [this, &clock = engine.Time()] { Run(clock); });
    }

    void Add(Animator& animator)
    {
        if (!std::exchange(animator.isListed, true))
            animators.emplace_back(animator);
    }

private:
    void Run(const Clock& clock)
    {
        // A clip's event may enable further animators.
        for (std::size_t i = 0; i < animators.size(); ++i) {
            // An animator and its playback lie apart in memory: the animator is sent for two ahead, its
            // playback one ahead.
            if (i + 2 < animators.size())
                if (const Animator* later = animators[i + 2].Get())
                    Prefetch(later, 2);
            if (i + 1 < animators.size())
                if (const Animator* next = animators[i + 1].Get(); next && next->playback)
                    Prefetch(next->playback.get(), 2);
            Animator* animator = animators[i].Get();
            if (!animator || !animator->IsRunning())
                continue;
            if (const float seconds = animator->realTime ? clock.RealFrameTime() : clock.FrameTime();
                seconds > 0)
                Guarded(animator, [&] { animator->Advance(seconds); });
        }
        std::erase_if(animators, [](const Ref<Animator>& animator) {
            if (animator)
                animator->isListed = animator->IsRunning();
            return !animator || !animator->isListed;
        });
    }

    std::vector<Ref<Animator>> animators;
};

/// Everything that an animator has bound and keeps between frames.
struct Animator::Playback {
    Rig rig;
    AnimatorLayer soleLayer; ///< Stands in for the controller of an animator that plays one clip.
    std::vector<LayerPlayer> layers;
    ParameterValues values;
    std::vector<int> triggers;
    bool isPoseStale = true;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields<Animator>& fields)
{
    fields.Optional("controller", &Animator::controller);
    fields.Optional("clip", &Animator::clip);
    fields.Optional("speed", &Animator::speed);
    fields.Optional("phase", &Animator::phase);
    fields.Optional("realTime", &Animator::realTime);
    fields.Check("an animator has a controller or a clip, not both",
                 [](const Animator& animator) { return !(animator.controller && animator.clip); });
    fields.Check("a track or a mask names an object that is not below the animator", HasEveryPart);
}

void Animator::SetTrigger(int id)
{
    std::vector<int>& triggers = Bound().triggers;
    std::erase(triggers, id);
    triggers.push_back(id);
}

void Animator::SetFloat(int id, float value)
{
    Bound().values[id] = value;
}

float Animator::Float(std::string_view name) const
{
    return playback && playback->values.contains(IdOf(name)) ? playback->values.at(IdOf(name)) : 0;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (std::exchange(Bound().layers.at(layer).weight, weight) != weight)
        playback->isPoseStale = true;
}

float Animator::LayerWeight(int layer)
{
    return Bound().layers.at(layer).weight;
}

std::string_view Animator::StateName(int layer)
{
    return Bound().layers.at(layer).StateName();
}

void Animator::OnEnabled()
{
    for (LayerPlayer& layer : Bound().layers)
        layer.Restart(phase);
    ShowPose();
    The<AnimatorRunner>().Add(*this);
}

void Animator::OnDisabled()
{
    Bound().triggers.clear();
}

Animator::Playback& Animator::Bound()
{
    if (playback)
        return *playback;

    playback = std::make_unique<Playback>(Playback{Rig(Object())});
    if (controller) {
        for (const AnimatorLayer& layer : controller->layers)
            playback->layers.emplace_back(layer, playback->rig);
        for (const auto& [name, kind] : controller->parameters)
            playback->values[IdOf(name)] = 0;
        playback->triggers.reserve(controller->parameters.size());
    } else if (clip) {
        playback->soleLayer = {.start = clip->Name(), .states = {{clip->Name(), clip}}};
        playback->layers.emplace_back(playback->soleLayer, playback->rig);
    }
    return *playback;
}

void Animator::Advance(float seconds)
{
    for (LayerPlayer& layer : playback->layers) {
        for (const int trigger : playback->triggers)
            layer.Evaluate(trigger, playback->values);
        layer.Evaluate(std::nullopt, playback->values);
    }
    playback->triggers.clear();

    for (LayerPlayer& layer : playback->layers)
        playback->isPoseStale |= layer.Advance(seconds, speed, Object());
    if (playback->isPoseStale)
        ShowPose();
}

void Animator::ShowPose()
{
    for (LayerPlayer& layer : playback->layers)
        layer.Pose(playback->rig);
    playback->rig.Apply();
    playback->isPoseStale = false;
}

} // namespace engine
