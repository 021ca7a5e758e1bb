/*
 * Counts allocations per thread and measures the heap of the whole process, through the address
 * sanitizer's hooks where it is built in, otherwise by replacing the global `operator new` and
 * `operator delete`.
 */
#include "tests/support/Allocations.h"

namespace {

thread_local std::size_t count = 0;

} // namespace

std::size_t AllocationCount()
{
    return count;
}

#ifdef __SANITIZE_ADDRESS__

// The sanitizer has its own allocator, which must stay in place; it calls this on every allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void*,
                                        std::size_t) // NOLINT(bugprone-reserved-identifier)
{
    ++count;
}

extern "C" std::size_t __sanitizer_get_current_allocated_bytes(); // NOLINT(bugprone-reserved-identifier)

std::size_t HeapBytesInUse()
{
    return __sanitizer_get_current_allocated_bytes();
}

#else

#include <cstdlib>
#include <malloc.h>
#include <new>

std::size_t HeapBytesInUse()
{
    const auto heap = mallinfo2();
    // Large blocks that malloc maps directly are counted apart from the arena, so both are added.
    return heap.uordblks + heap.hblkhd;
}

void* operator new(std::size_t size)
{
    ++count;
    // `malloc(0)` may return null, which would look like a failure here.
    void* memory = std::malloc(size > 0 ? size : 1);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

#endif
