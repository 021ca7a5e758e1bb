/*
 * Takes the memory of coroutine frames from one shared pool. The pool does no locking, so routines
 * must not be created or destroyed on several threads at once.
 */
#include "engine/routine/Routine.h"

#include <memory_resource>

namespace engine {
namespace {

std::pmr::memory_resource& FramePool()
{
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
}

} // namespace

void* Routine::promise_type::operator new(std::size_t size)
{
    return FramePool().allocate(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size)
{
    FramePool().deallocate(frame, size);
}

} // namespace engine
