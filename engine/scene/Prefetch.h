#pragma once

namespace engine {

/// Asks for the first `lines` cache lines at `address` without waiting for them. A loop over things that lie
/// apart on the heap sends for those of the next one before it works on this one, so that their reads
/// overlap.
inline void Prefetch(const void* address, int lines)
{
    constexpr int kLineBytes = 64;
    for (int line = 0; line < lines; ++line)
        __builtin_prefetch(static_cast<const char*>(address) + line * kLineBytes);
}

} // namespace engine
