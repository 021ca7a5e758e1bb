#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class RigidBody;
}

/// A pane to walk on, which may shatter at the first touch.
class Glass final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Glass>& fields);

private:
    void OnCollided(engine::Collider& other) override;

    std::vector<engine::Ref<engine::RigidBody>> rigs;     ///< The shards.
    std::vector<engine::Ref<engine::Collider>> colliders; ///< Theirs, in the same order.
    engine::Ref<engine::Collider> _collider;              ///< The whole pane's.
    bool isFall = false;
};
