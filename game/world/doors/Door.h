#pragma once

#include "engine/scene/Behaviour.h"

/// A door that swings open when the character walks into it, and stays open.
class Door final : public engine::Behaviour {
public:
    /// Each stands for a pose in the world, whatever the door's parent does.
    enum class DoorState { left, right, top, down };

    friend constexpr engine::EnumNames<DoorState, 4> NamesOf(DoorState)
    {
        using enum DoorState;
        return {{{"left", left}, {"right", right}, {"top", top}, {"down", down}}};
    }

    static void Describe(engine::Fields<Door>& fields);

private:
    void OnTriggerEntered(engine::Collider& other) override;
    void OnFrame() override;

    DoorState doorState = DoorState::left;
    bool isOpen = false;
};
