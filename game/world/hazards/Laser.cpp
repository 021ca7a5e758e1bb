/*
 * Starts one endless tween on the first frame, picked by laseDirection, and does no work per frame
 * itself.
 */
#include "game/world/hazards/Laser.h"

#include "engine/data/Fields.h"

namespace {

constexpr float kLegSeconds = 1;
constexpr engine::Vec3 kHalfTurn{0, 0, 180};
constexpr float kSweepReach = 1;

} // namespace

void Laser::Describe(engine::Fields<Laser>& fields)
{
    fields.Optional("laseDirection", &Laser::laseDirection);
}

void Laser::OnFirstFrame()
{
    switch (laseDirection) {
    case LaseDirection::none: break;
    case LaseDirection::rotate: RotateState(); break;
    case LaseDirection::moveLeftRight: MoveLeftRight(); break;
    case LaseDirection::moveUpDown: MoveUpDown(); break;
    }
}

void Laser::RotateState()
{
    // Each loop adds a further half turn where the last one ended, and the linear ease keeps the
    // speed even across the joins.
    engine::TweenAngles(Object(), kHalfTurn, kLegSeconds)
        .WithEase(engine::Ease::Linear)
        .WithLoops(engine::kForever, engine::Loop::Incremental);
}

void Laser::Sweep(engine::Axis axis)
{
    // The targets are coordinates, not offsets. A pass goes from the starting place to 1 and then
    // to -1, and Yoyo plays the next one backwards, each leg taking 1 s whatever its length.
    engine::Sequence(Object(), {engine::TweenPosition(Object(), axis, kSweepReach, kLegSeconds),
                                engine::TweenPosition(Object(), axis, -kSweepReach, kLegSeconds)})
        .WithLoops(engine::kForever, engine::Loop::Yoyo);
}
