#pragma once

#include "engine/data/EnumNames.h"

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InBack,
    OutBack,
    OutBounce
};

constexpr EnumNames<Ease, 12> NamesOf(Ease)
{
    using enum Ease;
    return {{{"linear", Linear},
             {"inSine", InSine},
             {"outSine", OutSine},
             {"inOutSine", InOutSine},
             {"inQuad", InQuad},
             {"outQuad", OutQuad},
             {"inOutQuad", InOutQuad},
             {"inCubic", InCubic},
             {"outCubic", OutCubic},
             {"inBack", InBack},
             {"outBack", OutBack},
             {"outBounce", OutBounce}}};
}

/// Progress at time `t` in [0, 1]: exactly 0 and 1 at the ends, and possibly beyond them between.
float Eased(Ease ease, float t);

} // namespace engine
