#pragma once

namespace Zorvik::Core::Runtime::Pool {

/// A plain object that a `MemoryPool` can use again.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// Returns the item to its start state.
    virtual void Reset() = 0;
};

} // namespace Zorvik::Core::Runtime::Pool
