#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Calls `work` with each index below `count`, side by side on all processors, and waits for the end.
/// `work` must leave the engine alone. Of several exceptions, that of the lowest index is thrown.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace engine
