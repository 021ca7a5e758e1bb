#pragma once

#include <cstddef>

/// How often this thread has called `operator new` so far.
std::size_t AllocationCount();

/// What the whole process has taken from the heap and not given back.
std::size_t HeapBytesInUse();
