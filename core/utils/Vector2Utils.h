#pragma once

#include "engine/math/Math.h"

/// Shared vectors of two components.
namespace Zorvik::Core::Runtime::Utils::Vector2Utils {

inline constexpr engine::Vec2 Zero{0, 0};

} // namespace Zorvik::Core::Runtime::Utils::Vector2Utils
