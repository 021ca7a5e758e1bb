/*
 * Turns each part of an animation into a tween of one number, 0 at rest and 1 at the far end,
 * which a table of four channels applies to position, angles, scale or alpha. The animator keeps
 * the tweens of its in and out animations apart, so starting one does not stop the other; a caller
 * that wants that must stop it. A loop plays through the same function, from the pose its object
 * has when the loop is enabled.
 */
#include "engine/canvas/UiAnimator.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

using Part = UiAnimation::Part;

/// One of the four things that an animation changes.
struct Channel {
    std::optional<Part> UiAnimation::*part;

    /// Sets it `far` of the way from `rest` to the part's far end.
    void (*set)(SceneObject& object, const UiPose& rest, Vec3 away, float far);
};

// A channel's index is also that of its tween in `UiTweens`, so the two arrays must stay equally
// long. Move and rotate add a share of `away`, while scale and fade blend from 1 towards it: a
// scale of 0.5, half of the way out, multiplies by 0.75.
constexpr std::array<Channel, 4> kChannels{{
    {&UiAnimation::move,
     [](SceneObject& object, const UiPose& rest, Vec3 away, float far) {
         object.FindOrAdd<RectTransform>().SetAnchoredPosition(rest.position + away * far);
     }},
    {&UiAnimation::rotate, [](SceneObject& object, const UiPose& rest, Vec3 away,
                              float far) { object.SetLocalAngles(rest.angles + away * far); }},
    {&UiAnimation::scale, [](SceneObject& object, const UiPose& rest, Vec3 away,
                             float far) { object.SetLocalScale(rest.scale * glm::mix(Vec3(1), away, far)); }},
    {&UiAnimation::fade,
     [](SceneObject& object, const UiPose& rest, Vec3 away, float far) {
         // Alpha is one number, so just the x of `away` counts here.
         object.FindOrAdd<CanvasGroup>().alpha = rest.alpha * glm::mix(1.0f, away.x, far);
     }},
}};

/// Plays each part from `from` to `to`, where 0 is at rest and 1 is the far end.
UiTweens Play(Component& owner, const UiAnimation& animation, const UiPose& rest, float from, float to,
              bool isInstant)
{
    UiTweens tweens;
    for (std::size_t i = 0; i < kChannels.size(); ++i) {
        const std::optional<Part>& part = animation.*kChannels[i].part;
        if (!part)
            continue;
        // Copies the pose and the far end, since the tween calls this long after `Play` has
        // returned. The owner is held by reference.
        const auto set = [&owner, rest, away = part->away, i](Vec4 far) {
            kChannels[i].set(owner.Object(), rest, away, far.x);
        };
        set(Vec4(isInstant ? to : from));
        // The starting value is already set by now, so an object that comes in waits out its delay
        // at the far end instead of showing at rest first.
        if (!isInstant)
            tweens[i] = TweenVector(
                            owner, [from] { return Vec4(from); }, set, Vec4(to), part->duration)
                            .WithDelay(part->delay)
                            .WithEase(part->ease)
                            .InRealTime();
    }
    return tweens;
}

void Stop(const UiTweens& tweens)
{
    for (const Tween& tween : tweens)
        tween.Kill();
}

UiPose PoseOf(SceneObject& object)
{
    // Looks for a group without adding one; an object without a group counts as fully opaque.
    const Ref<CanvasGroup> group = object.Find<CanvasGroup>();
    return {object.FindOrAdd<RectTransform>().AnchoredPosition(), object.LocalAngles(), object.LocalScale(),
            group ? group->alpha : 1};
}

} // namespace

void UiAnimator::PlayIn(const UiAnimation& animation, const UiPose& rest, bool isInstant)
{
    // Two sets of tweens would otherwise write the same properties, and the handles of the older
    // would be lost.
    StopIn();
    coming = Play(*this, animation, rest, 1, 0, isInstant);
}

void UiAnimator::PlayOut(const UiAnimation& animation, const UiPose& rest, bool isInstant)
{
    StopOut();
    going = Play(*this, animation, rest, 0, 1, isInstant);
}

void UiAnimator::StopIn()
{
    Stop(coming);
}

void UiAnimator::StopOut()
{
    Stop(going);
}

void UiAnimator::StopLoops(std::string_view id)
{
    for (const auto& component : Object().Components())
        if (auto* loop = dynamic_cast<UiLoop*>(component.get()); loop && loop->id == id)
            loop->SetEnabled(false);
}

void UiAnimator::SetPose(const UiPose& pose)
{
    // With `far` at 0 each channel gives exactly the pose's own value, whatever `away` is.
    for (const Channel& channel : kChannels)
        channel.set(Object(), pose, Vec3(0), 0);
}

void UiLoop::Describe(Fields<UiLoop>& fields)
{
    fields.Optional("id", &UiLoop::id);
    fields.Required("animation", &UiLoop::animation);
}

void UiLoop::OnEnabled()
{
    // Taken anew at each enabling and before the first write, so the loop swings about wherever
    // the object is by then.
    rest = PoseOf(Object());
    swinging = Play(*this, animation, rest, 0, 1, false);
    for (const Tween& tween : swinging)
        tween.WithLoops(kForever, Loop::Yoyo);
}

void UiLoop::OnDisabled()
{
    // Killed first, so that no tween writes after the jump back. Being instant, the second call
    // just sets the end value 0, which restores the properties that the animation has parts for.
    Stop(swinging);
    Play(*this, animation, rest, 1, 0, true);
}

} // namespace engine
