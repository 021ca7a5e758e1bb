#pragma once

#include "engine/scene/Behaviour.h"

/// A ladder that turns into place when the `LadderSwitch` is pressed.
class VerticalLadder final : public engine::Behaviour {
public:
    /// Each stands for a pose in the world, whatever the ladder's parent does.
    enum class RotateLadder { top, down, left, right };

    friend constexpr engine::EnumNames<RotateLadder, 4> NamesOf(RotateLadder)
    {
        using enum RotateLadder;
        return {{{"top", top}, {"down", down}, {"left", left}, {"right", right}}};
    }

    static void Describe(engine::Fields<VerticalLadder>& fields);

    void RotateLadderState();

    /// Turns only if the switch has been pressed.
    void CheckValueRotate();

private:
    RotateLadder rotateLadder = RotateLadder::top;
};

/// Knows every turning ladder of the course.
class LadderController final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LadderController>& fields);
    void TurnOnLadder();

private:
    std::vector<engine::Ref<VerticalLadder>> verLedder;
};

/// The floor switch that turns the course's ladders, once.
class LadderSwitch final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LadderSwitch>& fields);

    engine::Ref<engine::SceneObject> blueSwitch;
    bool isOn = false;

private:
    void OnTriggerEntered(engine::Collider& other) override;
};
