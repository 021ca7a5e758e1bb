/*
 * Turns a step's contacts into new velocities. Bodies with frozen rotation are first stopped at
 * steep slopes; then each contact becomes a Bullet manifold with one point, the solver works on
 * all of them as one group, and the linear and angular velocities are written back. Positions are
 * left alone here. `owners` and `bodies` pair up by index, which the copy back relies on.
 */
#include "engine/physics/ContactSolver.h"

#include "engine/device/Clock.h"
#include "engine/physics/Bullet.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <deque>

namespace engine {
namespace {

/// Slower impacts do not bounce, so that a bouncing body comes to rest.
constexpr float kSlowestBounce = 1.5f;

/// Every body weighs 1, and turns like the box around its collider.
btVector3 Inertia(const ColliderProxy& proxy)
{
    if (proxy.body->isRotationFrozen)
        return {0, 0, 0};
    // A solid box turns about an axis with a third of the summed squares of its other two half
    // sides. Half sides of 1, 2 and 3 give (13, 10, 5) / 3.
    const Vec3 squared = proxy.shape.halfSize * proxy.shape.halfSize;
    return ToBullet(Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) / 3.0f);
}

/// A slope too steep to stand on stops a run as a wall does. The solver would turn the run upwards.
void StopAtSteepSlope(const Contact& contact)
{
    RigidBody& body = *contact.mover->body;
    const Gap& gap = contact.gap;
    if (!body.isRotationFrozen || contact.IsFloor() || gap.normal.y < 0.01f)
        return;
    const Vec3 outwards = Flat(gap.normal);
    // The speed into the slope beyond what would just close the gap in this step. `outwards` is
    // shorter than 1, so the division below by its squared length removes exactly this excess:
    // with length 0.8 and excess 1.6, the push is 2 long, and 2 * 0.8 = 1.6.
    const float excess = -dot(body.Velocity(), outwards) - std::max(gap.distance, 0.0f) / kPhysicsStep;
    if (excess > 0)
        body.SetVelocity(body.Velocity() + outwards * excess / dot(outwards, outwards));
}

btManifoldPoint ToManifoldPoint(const Contact& contact)
{
    const RigidBody& body = *contact.mover->body;
    const Gap& gap = contact.gap;
    const bool bounces =
        body.bounce > 0 && contact.isTouching && -dot(body.Velocity(), gap.normal) > kSlowestBounce;

    // An overlap with something immovable is undone apart from the solver, where it cannot become speed.
    const float distance = contact.obstacle->IsDynamic() ? gap.distance : std::max(gap.distance, 0.0f);

    // A positive distance lets the body approach just fast enough to close it within the step. A
    // bounce gets 0, so that the gap does not alter the speed it gives back.
    btManifoldPoint point({0, 0, 0}, {0, 0, 0}, ToBullet(gap.normal), bounces ? 0 : distance);
    point.m_positionWorldOnA = point.m_positionWorldOnB = ToBullet(gap.point);
    point.m_combinedFriction = contact.obstacle->IsDynamic()
                                   ? std::min(body.friction, contact.obstacle->body->friction)
                                   : body.friction;
    point.m_combinedRestitution = bounces ? body.bounce : 0;
    return point;
}

} // namespace

/// Bullet's view of the bodies in contact. It is filled afresh for each step, in memory that is kept.
class ContactSolver::Workspace {
public:
    Workspace()
    {
        settings.m_timeStep = kPhysicsStep;
        // Only velocities are copied back, so a correction that Bullet kept in its separate push
        // velocities would be lost.
        settings.m_splitImpulse = false;
        settings.m_solverMode = SOLVER_USE_2_FRICTION_DIRECTIONS;
        settings.m_leastSquaresResidualThreshold = 1e-12;
        constexpr int kUsualContacts = 32;
        manifolds.reserve(kUsualContacts);
        manifoldList.reserve(kUsualContacts);
    }

    void Solve(std::span<const Contact> contacts)
    {
        // `bodies` is not cleared: its entries are set up again by `BodyOf` as they are needed.
        owners.clear();
        bodyList.clear();
        manifolds.clear();
        manifoldList.clear();
        for (const Contact& contact : contacts) {
            const btCollisionObject& mover = BodyOf(*contact.mover);
            const btCollisionObject& obstacle = BodyOf(*contact.obstacle);
            manifolds.emplace_back(&mover, &obstacle, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT)
                .addManifoldPoint(ToManifoldPoint(contact));
        }
        // Pointers are taken only now, since the vector may move its elements while it grows.
        for (btPersistentManifold& manifold : manifolds)
            manifoldList.push_back(&manifold);

        solver.solveGroup(bodyList.data(), static_cast<int>(bodyList.size()), manifoldList.data(),
                          static_cast<int>(manifoldList.size()), nullptr, 0, settings, nullptr, nullptr);

        for (std::size_t i = 0; i < owners.size(); ++i) {
            owners[i]->SetVelocity(FromBullet(bodies[i].getLinearVelocity()));
            owners[i]->Motion().spin = FromBullet(bodies[i].getAngularVelocity());
        }
    }

private:
    const btCollisionObject& BodyOf(const ColliderProxy& proxy)
    {
        // This is no rigid body to Bullet, so the solver gives it infinite mass. One object serves
        // for all such obstacles.
        if (!proxy.IsDynamic())
            return immovable;
        RigidBody& owner = *proxy.body;
        const std::size_t index = std::ranges::find(owners, &owner) - owners.begin();
        if (index < owners.size())
            return bodies[index];
        // A deque keeps references to its elements valid as it grows, and the manifolds hold such
        // references. Clearing the flags turns off the gyroscopic force that Bullet applies by
        // default.
        if (index == bodies.size())
            bodies.emplace_back(1, nullptr, nullptr).setFlags(0);

        btRigidBody& body = bodies[index];
        // Mass comes before the transform, which derives the inertia in world space from it. A
        // body with several colliders takes both from the one met first.
        body.setMassProps(1, Inertia(proxy));
        body.setCenterOfMassTransform(ToBullet(proxy.shape.center, proxy.shape.rotation));
        body.setLinearVelocity(ToBullet(owner.Velocity()));
        body.setAngularVelocity(ToBullet(owner.isRotationFrozen ? Vec3(0) : owner.Motion().spin));
        owners.push_back(&owner);
        bodyList.push_back(&body);
        return body;
    }

    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo settings;
    btCollisionObject immovable;
    std::vector<RigidBody*> owners;
    std::deque<btRigidBody> bodies; ///< Pairs with `owners`.
    std::vector<btCollisionObject*> bodyList;
    std::vector<btPersistentManifold> manifolds;
    std::vector<btPersistentManifold*> manifoldList;
};

ContactSolver::ContactSolver() : workspace(std::make_unique<Workspace>()) {}

ContactSolver::~ContactSolver() = default;

void ContactSolver::Solve(std::span<const Contact> contacts)
{
    // This must come first, as the workspace reads the velocities that it changes.
    std::ranges::for_each(contacts, StopAtSteepSlope);
    if (!contacts.empty())
        workspace->Solve(contacts);
}

} // namespace engine
