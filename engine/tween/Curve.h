#pragma once

#include <vector>

namespace engine {

template <class T>
class Fields;

/// A keyframed curve: cubic between its keys, level beyond the first and the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;

        static void Describe(Fields<Key>& fields);
    };

    std::vector<Key> keys; ///< In order of time.

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static void Describe(Fields<Curve>& fields);

    /// 0 for a curve without keys.
    float At(float time) const;
};

} // namespace engine
