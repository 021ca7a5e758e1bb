#pragma once

#include "engine/scene/Behaviour.h"

class Gate;

/// A knob that raises a gate.
class Doorknob final : public engine::Behaviour {
public:
    enum class DoorType {
        move,    ///< Only the character works it, and it gives way as it is pressed.
        notMove, ///< Anything works it, and it stays where it is.
    };

    friend constexpr engine::EnumNames<DoorType, 2> NamesOf(DoorType)
    {
        return {{{"move", DoorType::move}, {"notMove", DoorType::notMove}}};
    }

    static void Describe(engine::Fields<Doorknob>& fields);

    /// Shuts the gate. The knob stays where it was pressed, so from now on it is `notMove`.
    void ResetToOrigin();

    DoorType doortype = DoorType::move;
    bool isOpen = false;

private:
    void OnTriggerEntered(engine::Collider& other) override;

    float valueMove = 0; ///< Local height of the pressed knob.
    float timeMove = 0;
    engine::Ref<Gate> gate;
};

/// The gate that a `Doorknob` raises.
class Gate final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Gate>& fields);

    /// Rises if the knob is open.
    void CheckDoor();

    /// Shuts at once, even while rising.
    void BackToOrigin();

private:
    engine::Ref<Doorknob> doorKnob;
    float valueMove = 0; ///< Local height of the open gate.
    float timeMove = 0;
};
