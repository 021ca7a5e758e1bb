#pragma once

#include "engine/scene/Behaviour.h"

/// Spins or sweeps a beam. Both go by the world's axes, and a sweep by its origin as well.
class Laser final : public engine::Behaviour {
public:
    enum class LaseDirection { none, rotate, moveLeftRight, moveUpDown };

    friend constexpr engine::EnumNames<LaseDirection, 4> NamesOf(LaseDirection)
    {
        using enum LaseDirection;
        return {{{"none", none},
                 {"rotate", rotate},
                 {"moveLeftRight", moveLeftRight},
                 {"moveUpDown", moveUpDown}}};
    }

    static void Describe(engine::Fields<Laser>& fields);

private:
    void OnFirstFrame() override;
    void RotateState();
    void MoveLeftRight() { Sweep(engine::Axis::X); }
    void MoveUpDown() { Sweep(engine::Axis::Y); }
    void Sweep(engine::Axis axis);

    LaseDirection laseDirection = LaseDirection::none;
};
