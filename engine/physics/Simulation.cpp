#include "engine/physics/Simulation.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsSettings.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace engine {
namespace {

/// In one step. It is less than the character's radius, so no push puts its middle beyond a surface.
constexpr float kLongestPush = 0.2f;

/// In steps a frame: too little to see as a change of speed.
constexpr float kLagChange = 0.01f;

int BodyId(const Contact& contact)
{
    return contact.mover->body->Id();
}

/// The move that takes a body out of the immovable things that it overlaps. Where they disagree, the last one
/// wins.
Vec3 PushOut(std::span<const Contact> contacts)
{
    constexpr int kRounds = 3;
    Vec3 push{0};
    for (int round = 0; round < kRounds; ++round) {
        for (const Contact& contact : contacts) {
            if (contact.obstacle->IsDynamic())
                continue;
            const float depth = std::clamp(-contact.gap.distance, 0.0f, kLongestPush);
            push += contact.gap.normal * std::max(depth - dot(push, contact.gap.normal), 0.0f);
        }
    }
    return push;
}

Ref<SceneObject> FloorAmong(std::span<const Contact> contacts)
{
    const Contact* nearest = nullptr;
    for (const Contact& contact : contacts)
        if (contact.isTouching && contact.IsFloor() && !contact.obstacle->IsDynamic() &&
            (!nearest || contact.gap.distance < nearest->gap.distance))
            nearest = &contact;
    return nearest ? &nearest->obstacle->collider.Object() : nullptr;
}

bool IsTriggerPair(const ColliderProxy& a, const ColliderProxy& b)
{
    return a.body != b.body && (a.collider.isTrigger || b.collider.isTrigger);
}

} // namespace

Simulation::Simulation(Engine& engine)
    : settings(engine.Get<PhysicsSettings>()), space(engine.Get<CollisionSpace>())
{
    constexpr std::size_t kUsualCount = 128;
    bodies.reserve(kUsualCount);
    contacts.reserve(kUsualCount);

    engine.On(Phase::PhysicsStep, [this] { Step(); });
    engine.On(Phase::PhysicsDone, [this] { Show(); });
    // After the tweens, so that a rider is drawn where its floor has just gone.
    engine.On(Phase::Agents, [this] {
        for (RigidBody* body : bodies)
            body->Motion().Follow(body->Object());
    });
}

void Simulation::Step()
{
    for (RigidBody* body : bodies) {
        body->Motion().BeginStep(body->Object());
        if (body->hasGravity && !body->isKinematic)
            body->SetVelocity(body->Velocity() + settings.Gravity() * kPhysicsStep);
    }
    FindContacts();
    solver.Solve(contacts);
    for (RigidBody* body : bodies)
        Advance(*body);
    FindOverlaps();
    space.EndStep();
    touches.Deliver();
}

void Simulation::FindContacts()
{
    contacts.clear();
    space.Refresh();
    for (ColliderProxy* proxy : space.Mounted())
        if (!proxy->collider.isTrigger && proxy->IsDynamic())
            finder.Find(*proxy, space.Near(ContactFinder::Reach(*proxy), settings.Partners(proxy->Layer())),
                        contacts);

    // What stands still has the last word over what moves, and a floor over all: nothing is squeezed through.
    std::ranges::sort(contacts, {}, [this](const Contact& contact) {
        return std::tuple(BodyId(contact), contact.IsFloor(), !space.HasJustMoved(*contact.obstacle));
    });
    for (const Contact& contact : contacts)
        if (contact.isTouching)
            touches.Add(*contact.mover, *contact.obstacle, TouchLog::Kind::Collision);
}

void Simulation::Advance(RigidBody& body)
{
    const auto solid = std::ranges::find_if(space.Mounted(), [&](const ColliderProxy* proxy) {
        return proxy->body.Get() == &body && !proxy->collider.isTrigger;
    });
    if (solid != space.Mounted().end())
        AdvanceSolid(body, **solid);
    else
        AdvanceTriggers(body);
}

void Simulation::AdvanceSolid(RigidBody& body, const ColliderProxy& mainCollider)
{
    const std::span<const Contact> own(std::ranges::lower_bound(contacts, body.Id(), {}, BodyId),
                                       std::ranges::upper_bound(contacts, body.Id(), {}, BodyId));
    BodyMotion& motion = body.Motion();
    Vec3 offset = motion.velocity * kPhysicsStep + PushOut(own);
    Quat turn = kNoRotation;
    if (const Vec3 axis = Normalized(motion.spin); axis != Vec3(0)) {
        turn = angleAxis(length(motion.spin) * kPhysicsStep, axis);
        const Vec3 arm = body.Position() - mainCollider.shape.center;
        offset += turn * arm - arm;
    }
    motion.Move(body.Object(), offset, turn);
    motion.StandOn(FloorAmong(own));
}

// The body halts where it first meets something, so that its hooks run at the point of impact. If it
// flies on, the next step makes up the time.
void Simulation::AdvanceTriggers(RigidBody& body)
{
    BodyMotion& motion = body.Motion();
    motion.StandOn({});
    const float seconds = kPhysicsStep + std::exchange(motion.timeOwed, 0);
    const Vec3 travel = motion.velocity * seconds;
    if (travel == Vec3(0))
        return;

    space.Refresh();
    float share = 1;
    for (const ColliderProxy* proxy : space.Mounted())
        if (proxy->body.Get() == &body)
            share = std::min(share, ShareBeforeNewOverlap(*proxy, travel));
    motion.timeOwed = seconds * (1 - share);
    motion.Move(body.Object(), travel * share);
}

float Simulation::ShareBeforeNewOverlap(const ColliderProxy& mover, Vec3 motion)
{
    float share = 1;
    for (const ColliderProxy* other :
         space.Near(mover.extent.Swept(motion), settings.Partners(mover.Layer()))) {
        if (!IsTriggerPair(mover, *other) || touches.HadOverlap(mover, *other))
            continue;
        if (Touch(mover.shape, other->shape))
            return 0;
        share = std::min(share, Sweep(mover.shape, motion, other->shape).value_or(1));
    }
    return share;
}

void Simulation::FindOverlaps()
{
    space.Refresh();
    for (ColliderProxy* proxy : space.Mounted()) {
        const Extent reach = proxy->extent.Grown(Vec3(kTouchDistance));
        for (ColliderProxy* other : space.Near(reach, settings.Partners(proxy->Layer())))
            if (IsTriggerPair(*proxy, *other) && Touch(proxy->shape, other->shape))
                touches.Add(*proxy, *other, TouchLog::Kind::Trigger);
    }
}

// Interpolation shows the world one whole step late. Frames that keep exact pace with the steps need none,
// so for them the lag fades away and each step is shown at once.
void Simulation::Show()
{
    const float fraction = Time().StepFraction();
    if (!Time().IsPaused()) {
        const bool isKeepingPace = std::exchange(lastFraction, fraction) == fraction;
        lag = std::clamp(lag + (isKeepingPace ? -kLagChange : kLagChange), fraction, 1.0f);
    }
    const float blend = std::min(1 + fraction - lag, 1.0f);
    for (RigidBody* body : bodies)
        body->Motion().Show(body->Object(), blend);
}

} // namespace engine
