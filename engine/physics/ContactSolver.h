#pragma once

#include "engine/physics/ContactFinder.h"

namespace engine {

/// Hands a step's contacts to Bullet's solver, which takes from each body the velocity that they forbid.
class ContactSolver {
public:
    ContactSolver();
    ~ContactSolver();

    void Solve(std::span<const Contact> contacts);

private:
    class Workspace;

    std::unique_ptr<Workspace> workspace;
};

} // namespace engine
