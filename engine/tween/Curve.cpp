/*
 * Evaluates keyframed curves and describes their fields, with a check that the keys are sorted by
 * time, which the search in At depends on.
 */
#include "engine/tween/Curve.h"

#include "engine/data/Fields.h"

#include <algorithm>

namespace engine {

void Curve::Key::Describe(Fields<Key>& fields)
{
    fields.Required("time", &Key::time);
    fields.Required("value", &Key::value);
    fields.Optional("slopeIn", &Key::slopeIn);
    fields.Optional("slopeOut", &Key::slopeOut);
}

void Curve::Describe(Fields<Curve>& fields)
{
    fields.Required("keys", &Curve::keys);
    fields.Check("the keys must be in order of time",
                 [](const Curve& curve) { return std::ranges::is_sorted(curve.keys, {}, &Key::time); });
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    // Ends that share a time get a level slope instead of a division by zero.
    const float slope = endTime > startTime ? (endValue - startValue) / (endTime - startTime) : 0;
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float Curve::At(float time) const
{
    if (keys.empty())
        return 0;
    // Finds the first key later than time, so the span below is above zero even where keys share a
    // time; there the last of them counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& from = *std::prev(next);
    if (next == keys.end())
        return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // From (0, 0) to (2, 10) with slopes of 5, time 0.5 gives t = 0.25: the blend's 1.5625 and the
    // slopes' 0.9375 make 2.5, on the straight line.
    return glm::mix(from.value, next->value, t * t * (3 - 2 * t)) +
           span * t * rest * (from.slopeOut * rest - next->slopeIn * t);
}

} // namespace engine
