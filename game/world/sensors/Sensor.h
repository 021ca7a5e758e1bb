#pragma once

#include "engine/scene/Behaviour.h"

class Player;

/// Something that its room puts back when the player replays from the room's checkpoint.
class ISensor {
public:
    virtual ~ISensor() = default;

    /// Returns to the state at the start of the level. Tweens and delayed calls under way run on.
    virtual void Reset() = 0;
};

/// A trigger that reacts when the character walks into it.
class Sensor : public engine::Behaviour {
public:
    virtual void Process(Player& player) = 0;

    bool status = false;     ///< The sensor has fired.
    engine::Signal<> action; ///< Run only by the sensors that wake an enemy.

private:
    void OnTriggerEntered(engine::Collider& other) override;
};
