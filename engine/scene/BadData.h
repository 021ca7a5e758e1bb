#pragma once

#include "engine/data/Node.h"

#include <optional>

namespace engine {

/// The first bad data that a hook, a routine or a callback has met. Much is loaded on first use, and the
/// game cannot go on without it, so the engine throws this when the frame is over.
struct BadData {
    std::optional<DataError> error;
};

} // namespace engine
