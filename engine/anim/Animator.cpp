#include "engine/anim/Animator.h"

#include "engine/Engine.h"
#include "engine/anim/LayerPlayer.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/data/Fields.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Stage.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Prefetch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// A clip is posed at this many even steps through it to find how far its objects reach, and the box round
/// them is grown a little for what lies between the steps.
constexpr int kReachSteps = 16;
constexpr float kReachGrowth = 1.1f;
constexpr float kReachSlack = 0.2f;

/// Measuring takes a whole clip's worth of poses, so a zone that comes on with many animators spreads it.
constexpr int kReachesPerFrame = 12;

/// Whether the objects from `object` down do nothing but show, so that only a viewer can tell where they
/// stand: meshes, and colliders that meet nothing and move no body, as the camera's stops do. Gathers the
/// meshes. Another animator below makes motion of its own, which this one's reach would not hold.
bool OnlyShows(const SceneObject& object, const Animator& self, const PhysicsSettings& physics,
               std::vector<const Mesh*>& meshes)
{
    for (const auto& component : object.Components()) {
        if (const auto* mesh = As<const Mesh>(component.get())) {
            meshes.push_back(mesh);
        } else if (const auto* collider = As<const Collider>(component.get())) {
            if (collider->isTrigger || collider->Body() || !physics.MeetsNothing(collider->Layer()))
                return false;
        } else if (component.get() != &self) {
            return false;
        }
    }
    return std::ranges::all_of(object.Children(),
                               [&](const auto& child) { return OnlyShows(*child, self, physics, meshes); });
}

/// Whether the objects from `object` down are only pictures and words laid out on a canvas.
bool OnlyPaints(const SceneObject& object, const Animator& self)
{
    const auto paints = [&](const auto& component) {
        return component.get() == &self || As<Graphic>(component.get()) || As<RectTransform>(component.get());
    };
    return std::ranges::all_of(object.Components(), paints) &&
           std::ranges::all_of(object.Children(),
                               [&](const auto& child) { return OnlyPaints(*child, self); });
}

float Widest(Vec3 scale)
{
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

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

/// Everything that an animator has bound and keeps between frames.
struct Animator::Playback {
    Rig rig;
    AnimatorLayer soleLayer; ///< Stands in for the controller of an animator that plays one clip.
    std::vector<LayerPlayer> layers;
    ParameterValues values;
    std::vector<int> triggers;
    bool isPoseStale = true;

    /// How far the objects of one clip can reach, for an animator whose objects only show: a ball in the
    /// frame of the animator's object, or of its parent where the clip moves the object itself. Measured
    /// once. Pictures on a canvas need no ball: nothing of them shows while that canvas is switched off.
    enum class Reach { Unmeasured, Unbounded, Measured, OnCanvas } reach = Reach::Unmeasured;
    Ref<Canvas> canvas;
    bool isReachFromParent = false;
    Vec3 reachCenter{0};
    float reachRadius = 0;
    Bounds sight{}; ///< In the world, as last asked about.
};

/// Advances the running animators, in the order in which they were enabled. One that is out of sight with
/// nothing but time to keep falls asleep: the runner keeps its place and the frames' lengths, asks each frame
/// whether it may show, and plays those frames through once it wakes, as it would have played them one by
/// one, so that it wakes with the time, and so the pose, that it would have had.
class AnimatorRunner {
public:
    explicit AnimatorRunner(Engine& engine)
    {
        engine.On(Phase::Animators, [this, &clock = engine.Time()] { Run(clock); });
        frames.reserve(kFramesKept);
    }

    void Add(Animator& animator)
    {
        if (!std::exchange(animator.isListed, true))
            listed.push_back({animator});
    }

    /// Whether one more animator may measure its reach this frame.
    bool TakeReach()
    {
        if (reachesLeft == 0)
            return false;
        --reachesLeft;
        return true;
    }

    std::size_t AsleepCount() const { return asleep; }

private:
    struct Listed {
        Ref<Animator> animator;
        // While it is asleep: where its clip may reach, in the world, unless it only moves pictures on a
        // canvas; the first of `frames` that it has not played; and what it would have played them with.
        Bounds sight{};
        bool isOnCanvas = false;
        std::size_t firstUnplayed = 0;
        float speed = 0;
        bool realTime = false;
    };

    /// The length of each frame since the oldest sleeper fell asleep, in game time and in real time.
    struct FrameLength {
        float game;
        float real;
    };

    /// A sleeper has its frames played through at least this often, so that the list of lengths stays short.
    static constexpr std::size_t kFramesKept = 1024;

    void Run(const Clock& clock)
    {
        reachesLeft = kReachesPerFrame;
        asleep = 0;
        if (frames.size() >= kFramesKept)
            PlayAllThrough();
        frames.push_back({clock.FrameTime(), clock.RealFrameTime()});

        // A clip's event may enable further animators.
        for (std::size_t i = 0; i < listed.size(); ++i) {
            // An animator and its playback lie apart in memory: the animator is sent for two ahead, its
            // playback one ahead unless it sleeps.
            if (i + 2 < listed.size())
                if (const Animator* later = listed[i + 2].animator.Get())
                    Prefetch(later, 2);
            if (i + 1 < listed.size())
                if (const Animator* next = listed[i + 1].animator.Get();
                    next && next->playback && !next->isAsleep)
                    Prefetch(next->playback.get(), 2);
            Listed& entry = listed[i];
            Animator* animator = entry.animator.Get();
            if (!animator || !animator->IsRunning())
                continue;
            const float seconds = animator->realTime ? clock.RealFrameTime() : clock.FrameTime();
            if (seconds <= 0)
                continue;
            if (animator->isAsleep) {
                if (!animator->wasMoved && animator->speed == entry.speed &&
                    animator->realTime == entry.realTime &&
                    animator->StaysOutOfSight(entry.isOnCanvas, entry.sight)) {
                    ++asleep;
                    continue;
                }
                Guarded(animator, [&] { PlayThrough(entry, *animator, frames.size() - 1); });
                animator->isAsleep = false;
            }
            Guarded(animator, [&] { animator->Advance(seconds); });
            if (animator->isAsleep) {
                entry.sight = animator->playback->sight;
                entry.isOnCanvas = animator->playback->reach == Animator::Playback::Reach::OnCanvas;
                entry.firstUnplayed = frames.size();
                entry.speed = animator->speed;
                entry.realTime = animator->realTime;
            }
        }
        std::erase_if(listed, [](const Listed& entry) {
            Animator* animator = entry.animator.Get();
            if (animator)
                animator->isListed = animator->IsRunning();
            return !animator || !animator->isListed;
        });
    }

    /// Plays the frames that a sleeper has missed, up to `end`, at the speed that it had.
    void PlayThrough(Listed& entry, Animator& animator, std::size_t end)
    {
        for (std::size_t frame = entry.firstUnplayed; frame < end; ++frame)
            if (const float seconds = entry.realTime ? frames[frame].real : frames[frame].game; seconds > 0)
                animator.Play(seconds, entry.speed);
        entry.firstUnplayed = end;
    }

    void PlayAllThrough()
    {
        for (Listed& entry : listed) {
            if (Animator* animator = entry.animator.Get(); animator && animator->isAsleep) {
                Guarded(animator, [&] { PlayThrough(entry, *animator, frames.size()); });
                entry.firstUnplayed = 0;
            }
        }
        frames.clear();
    }

    std::vector<Listed> listed;
    std::vector<FrameLength> frames;
    int reachesLeft = 0;
    std::size_t asleep = 0;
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

std::size_t Animator::AsleepCount()
{
    return The<AnimatorRunner>().AsleepCount();
}

void Animator::OnEnabled()
{
    isAsleep = false;
    for (LayerPlayer& layer : Bound().layers)
        layer.Restart(phase);
    ShowPose();
    The<AnimatorRunner>().Add(*this);
}

void Animator::OnDisabled()
{
    isAsleep = false;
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
    Play(seconds, speed);
    if (!playback->isPoseStale)
        return;
    if (!IsOutOfSight())
        ShowPose();
    else if (clip->events.empty())
        FallAsleep();
}

void Animator::Play(float seconds, float atSpeed)
{
    for (LayerPlayer& layer : playback->layers) {
        for (const int trigger : playback->triggers)
            layer.Evaluate(trigger, playback->values);
        layer.Evaluate(std::nullopt, playback->values);
    }
    playback->triggers.clear();

    for (LayerPlayer& layer : playback->layers)
        playback->isPoseStale |= layer.Advance(seconds, atSpeed, Object());
}

/// An animator that plays one clip on objects that only show leaves them as they stand while nothing within
/// their reach could show: most of a course's flags, fans and bunting are far off or behind the camera, and
/// posing them, and then placing their camera stops and filing their meshes again, took a good share of a
/// drawn frame's simulation. One that moves only pictures on a canvas rests in the same way while that canvas
/// is switched off, as a hidden screen's is. The clip runs on, and the pose that they are given once they may
/// show is the one that they would have had.
bool Animator::IsOutOfSight()
{
    const Stage& stage = The<Stage>();
    if (controller || !clip || !stage.mayShow)
        return false;
    Playback& bound = *playback;
    if (bound.reach == Playback::Reach::Unmeasured) {
        if (!The<AnimatorRunner>().TakeReach())
            return false;
        MeasureReach();
    }
    if (bound.reach == Playback::Reach::Unbounded)
        return false;
    if (bound.reach == Playback::Reach::Measured) {
        const SceneObject* anchor = ReachAnchor();
        const Vec3 center = anchor ? anchor->ToWorld(bound.reachCenter) : bound.reachCenter;
        const float radius = bound.reachRadius * (anchor ? Widest(anchor->Scale()) : 1);
        bound.sight = {center, Vec3(radius)};
    }
    return StaysOutOfSight(bound.reach == Playback::Reach::OnCanvas, bound.sight);
}

/// Where only time moves its clip on, the runner keeps that time. Its own pose is brought up to date first,
/// as a move of its object or of any above it is told to it only from an object whose pose has been read.
void Animator::FallAsleep()
{
    Object().Position();
    isAsleep = true;
    wasMoved = false;
}

/// Whether what the clip moves still cannot show: pictures on a canvas while it is switched off, or else
/// anything within `sight`, in the world.
bool Animator::StaysOutOfSight(bool isOnCanvas, const Bounds& sight) const
{
    const Stage& stage = The<Stage>();
    if (!stage.mayShow)
        return false;
    if (isOnCanvas)
        return playback->canvas && !playback->canvas->IsRunning();
    return !stage.mayShow(sight);
}

/// What the reach is measured from; none stands for the world.
SceneObject* Animator::ReachAnchor()
{
    return playback->isReachFromParent ? Object().Parent().Get() : &Object();
}

void Animator::MeasureReach()
{
    Playback& bound = *playback;
    bound.reach = Playback::Reach::Unbounded;

    // Only what the clip moves matters: the objects of its joints and all below them.
    std::vector<SceneObject*> joints;
    for (std::size_t joint = 0; joint < bound.rig.JointCount(); ++joint)
        if (SceneObject* object = bound.rig.JointObject(joint))
            joints.push_back(object);
    if (const Ref<Canvas> canvas = joints.empty() ? Ref<Canvas>() : joints.front()->FindAbove<Canvas>();
        canvas && std::ranges::all_of(joints, [&](const SceneObject* joint) {
            return joint->FindAbove<Canvas>() == canvas && OnlyPaints(*joint, *this);
        })) {
        bound.canvas = canvas;
        bound.reach = Playback::Reach::OnCanvas;
        return;
    }

    bound.isReachFromParent =
        std::ranges::any_of(clip->tracks, [](const auto& track) { return track.first == "."; });
    const SceneObject* anchor = ReachAnchor();
    if (anchor && Widest(anchor->Scale()) == 0)
        return;
    std::vector<const Mesh*> meshes;
    const PhysicsSettings& physics = The<PhysicsSettings>();
    for (SceneObject* joint : joints) {
        const bool isBelowAnother = std::ranges::any_of(
            joints, [joint](const SceneObject* other) { return other != joint && joint->IsWithin(*other); });
        if (!isBelowAnother && !OnlyShows(*joint, *this, physics, meshes))
            return;
    }
    if (meshes.empty())
        return;

    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high(std::numeric_limits<float>::lowest());
    for (int step = 0; step <= kReachSteps; ++step) {
        for (LayerPlayer& layer : bound.layers)
            layer.PoseAt(bound.rig, static_cast<double>(step) / kReachSteps);
        bound.rig.Apply();
        for (const Mesh* mesh : meshes) {
            low = glm::min(low, mesh->WorldBounds().Min());
            high = glm::max(high, mesh->WorldBounds().Max());
        }
    }
    ShowPose();

    const Vec3 center = (low + high) / 2.0f;
    const float radius = glm::length(high - low) / 2 * kReachGrowth + kReachSlack;
    bound.reachCenter = anchor ? anchor->ToLocal(center) : center;
    bound.reachRadius = radius / (anchor ? Widest(anchor->Scale()) : 1);
    bound.reach = Playback::Reach::Measured;
}

void Animator::ShowPose()
{
    for (LayerPlayer& layer : playback->layers)
        layer.Pose(playback->rig);
    playback->rig.Apply();
    playback->isPoseStale = false;
}

} // namespace engine
