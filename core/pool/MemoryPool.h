#pragma once

#include "core/pool/IPoolable.h"

#include <concepts>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace Zorvik::Core::Runtime::Pool {

/// Keeps plain objects for reuse; the one freed last is handed out first. Any thread may use it.
template <std::derived_from<IPoolable> T>
class MemoryPool {
public:
    /// Makes `maxCount` items ahead. That is no limit: the pool grows on demand.
    explicit MemoryPool(int maxCount)
    {
        if (maxCount < 0)
            throw std::invalid_argument("a pool cannot hold fewer than no items");
        _items.reserve(maxCount);
        for (int i = 0; i < maxCount; ++i)
            _items.push_back(std::make_shared<T>());
    }

    std::shared_ptr<T> Get()
    {
        const std::scoped_lock lock(_sync);
        if (_items.empty())
            return std::make_shared<T>();
        std::shared_ptr<T> item = std::move(_items.back());
        _items.pop_back();
        return item;
    }

    /// Free an item once for each `Get`, or two users will be handed the same one.
    void Free(std::shared_ptr<T> item)
    {
        if (!item)
            throw std::invalid_argument("there is no item to free");
        const std::scoped_lock lock(_sync);
        static_cast<IPoolable&>(*item).Reset();
        _items.push_back(std::move(item));
    }

private:
    std::vector<std::shared_ptr<T>> _items;
    std::recursive_mutex _sync; ///< An item's `Reset` may free further items.
};

} // namespace Zorvik::Core::Runtime::Pool
