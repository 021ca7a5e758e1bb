#pragma once

#include "engine/physics/ContactSolver.h"
#include "engine/physics/TouchLog.h"

namespace engine {

class Engine;
class PhysicsSettings;

/// Steps the rigid bodies and shows them between steps. Its work grows with the bodies, not with the scenery.
class Simulation {
public:
    explicit Simulation(Engine& engine);

    void Add(RigidBody& body) { bodies.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(bodies, &body); }

private:
    void Step();
    void FindContacts();
    void Advance(RigidBody& body);
    void AdvanceSolid(RigidBody& body, const ColliderProxy& mainCollider);
    void AdvanceTriggers(RigidBody& body);
    float ShareBeforeNewOverlap(const ColliderProxy& mover, Vec3 motion);
    void FindOverlaps();
    void Show();

    const PhysicsSettings& settings;
    CollisionSpace& space;
    ContactFinder finder;
    ContactSolver solver;
    TouchLog touches;
    std::vector<RigidBody*> bodies;
    std::vector<Contact> contacts; ///< Of this step, body by body.

    /// How many steps the picture runs behind the clock, from 0 to 1.
    float lag = 0;
    float lastFraction = 0;
};

} // namespace engine
