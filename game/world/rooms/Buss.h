#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class RigidBody;
}

/// The bus that takes the character on from the boss's yard, once.
class Buss final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Buss>& fields);

    void MoveIn();
    void MoveOut();

private:
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::Collider> _collider; ///< A trigger until the bus arrives.
    engine::Vec3 start{0};                   ///< A local position, as is `end`.
    engine::Vec3 end{0};
    float speed = 0;

public:
    engine::Signal<> acBusIn;       ///< It has arrived.
    engine::Signal<> acBusReadyOut; ///< It has set off with the character.
    engine::Signal<> acBusOut;      ///< It is back at the start.

private:
    void OnFirstFrame() override;
    void OnTriggerEntered(engine::Collider& other) override;
    engine::Tween DriveTo(engine::Vec3 place);

    bool istrigger = false; ///< The ride has begun.
};
