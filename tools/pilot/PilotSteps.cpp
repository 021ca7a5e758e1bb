/*
 * Carries out the steps of a route frame by frame. Follow hands them one at a time to Take, which
 * picks the method for the kind; the branching kinds come back to Follow with nested steps. The
 * moving methods set the hands, call Frame and look at the world again, until it shows that the
 * step is done. A death can end them midway, by the exception declared in Pilot.h.
 */
#include "engine/device/Clock.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "game/flow/managers/RfHolder.h"
#include "game/player/Damageable.h"
#include "game/player/Player.h"
#include "game/world/bots/IDamageableShooter.h"
#include "tools/pilot/Nearest.h"
#include "tools/pilot/Pilot.h"
#include "tools/pilot/Session.h"
#include "tools/pilot/Survey.h"

using namespace engine;

namespace {

constexpr float kArrivalDistance = 0.25f;
constexpr float kPassingDistance = 0.6f;
constexpr float kLookDownSlope = 0.45f;
constexpr float kOnTargetCosine = 0.998f;

const Player& Character()
{
    return *RfHolder::Instance()->player;
}

/// Follows a target, and remembers where it was last seen.
class Tracker {
public:
    explicit Tracker(const Target& target) : point(target.point)
    {
        if (target.name.empty())
            return;
        object = Nearest(target.name, Character().Position());
        if (!object)
            throw Stuck("the route names '" + target.name + "', but no such object is active");
    }

    Vec3 Position() { return point = object ? object->Position() : point; }

    // Needs a target with a name, since a bare point has no object to ask.
    bool IsAlive() const
    {
        const Ref<Damageable> machine = object->FindAbove<Damageable>();
        return machine ? !machine->IsDie() : !object->FindAbove<IDamageableShooter>()->IsDie();
    }

private:
    Vec3 point;
    Ref<SceneObject> object;
};

// An object whose collider is switched off counts as absent; one without a collider counts as
// present.
bool IsPresent(std::string_view path)
{
    const Ref<SceneObject> object = Nearest(path, Character().Position());
    const Ref<Collider> collider = object ? object->Find<Collider>() : Ref<Collider>();
    return object && (!collider || collider->IsEnabled());
}

bool HasBoarded()
{
    return !Character().Object().IsActive();
}

} // namespace

void Pilot::Follow(const std::vector<Step>& steps)
{
    for (const Step& step : steps)
        Take(step);
}

void Pilot::Take(const Step& step)
{
    origin = step.origin;
    framesInStep = 0;
    while (HasBoarded() && !session.HasWon())
        Frame();
    // A look round is put off while a planned death is outstanding. The fingers come up first,
    // because the survey drags the camera itself.
    if (plan.survey && plan.survey->IsDue() && !plan.peril) {
        hands->LiftAll();
        plan.survey->Look(span);
    }

    using enum Step::Kind;
    switch (step.kind) {
    case Jump:
        hands->Press(jump.Object());
        // Go tests for arrival before it runs a frame, so without this one a jump to a near target
        // could end on the ground it starts from.
        Frame();
        [[fallthrough]];
    // The enumerators brought in above hide the methods of the same name, hence the `Pilot::`.
    case Go: return Pilot::Go(step.target, step.within.value_or(kArrivalDistance), true);
    case Pass: return Pilot::Go(step.target, step.within.value_or(kPassingDistance), false);
    case Rise: return Pilot::Rise(step.target);
    case Await: return AwaitArrival(step, true);
    case Until: return AwaitArrival(step, false);
    case Fight: return Pilot::Fight(step);
    case If: return Follow(IsPresent(step.target.name) ? step.steps : step.otherwise);
    case Choice: return Follow(plan.choices.contains(step.target.name) ? step.steps : step.otherwise);
    case Peril: return Perish(step);
    case Wait:
        for (const double end = Time().GameTime() + step.seconds;
             Time().GameTime() < end && !session.HasWon();)
            Idle();
    }
}

float Pilot::HeadFor(Vec3 point)
{
    // Slowing over the last stride stops the character on the spot instead of around it.
    const Vec3 offset = Flat(point - Character().Position() - hands->StillToCome(Character().speed));
    // The stride is what two frames cover: at speed 6 it is 0.2, so with 0.1 left the hands steer
    // at half strength, and from 0.2 outwards at full.
    const float stride = 2 * Character().speed * Session::kFrameTime;
    hands->Steer(offset / std::max(glm::length(offset), stride));
    return glm::length(offset);
}

void Pilot::Idle()
{
    hands->Steer(Vec3(0));
    Frame();
}

void Pilot::Go(const Target& target, float within, bool lands)
{
    for (Tracker tracker(target); !HasBoarded(); Frame()) {
        const Vec3 offset = tracker.Position() - Character().Position();
        const float distance = HeadFor(tracker.Position());
        // Landing also asks for solid ground and a height within 1.5, so flying over the target
        // does not count.
        if (distance < within && (!lands || (Character().isGrounded && std::abs(offset.y) < 1.5f)))
            return;
        if (distance > 2.5f)
            hands->Look(Normalized(Flat(offset)) - kUp * kLookDownSlope);
    }
}

void Pilot::Rise(const Target& target)
{
    for (Tracker tracker(target); Character().Position().y < tracker.Position().y; Frame())
        HeadFor(tracker.Position());
}

void Pilot::AwaitArrival(const Step& step, bool mustArriveAnew)
{
    // Starting from true makes an object already in place leave and come back before it counts;
    // starting from false accepts it at once.
    for (bool wasThere = mustArriveAnew;; Idle()) {
        const Ref<SceneObject> object = Nearest(step.target.name, step.at);
        const bool isThere =
            object && glm::distance(object->Position(), step.at) < step.within.value_or(kArrivalDistance);
        if (isThere && !wasThere)
            return Take({.kind = Step::Kind::Wait, .seconds = hands->Hesitation(), .origin = step.origin});
        wasThere = isThere;
    }
}

void Pilot::Fight(const Step& step)
{
    std::size_t next = 0;
    for (Tracker foe(step.target); foe.IsAlive(); Frame()) {
        if (HeadFor(step.along[next]) < kPassingDistance)
            next = (next + 1) % step.along.size();
        const SceneObject& camera = MainCamera()->Object();
        const Vec3 aimed = hands->Aim(Normalized(foe.Position() - camera.Position()));
        if (glm::dot(aimed, camera.Forward()) > kOnTargetCosine)
            Fire();
    }
    hands->LetGo();
}

void Pilot::Fire()
{
    constexpr int kFramesBetweenTaps = 20;
    if (robotGun.Object().IsActive())
        hands->Hold(robotGun.Object());
    // The robot's gun is held on each call, while the rest are tapped only at multiples of 20 of a
    // count that Take sets to 0.
    if (framesInStep % kFramesBetweenTaps != 0)
        return;
    for (Control* button : {&rocket, &robotRocket, &fruit})
        if (button->Object().IsActive() && (button != &fruit || Character().bulletCount > 0))
            hands->Press(button->Object());
}

void Pilot::Perish(const Step& step)
{
    if (!plan.peril)
        return;
    // Emptying the plan makes later perils of the route pass without effect and lets the survey
    // look again.
    answer = *std::exchange(plan.peril, std::nullopt);
    const int deaths = session.Deaths();
    for (const Step& fatal : step.steps)
        if (session.Deaths() == deaths)
            Take(fatal);
    while (session.Deaths() == deaths)
        Idle();
}
