#pragma once

#include "engine/scene/Callback.h"

#include <algorithm>
#include <memory>

namespace Zorvik::Core::Runtime::Process {

/// A call with an owner. Its copies count as the same handler, so keep one in order to unsubscribe.
template <class... Args>
class Handler {
public:
    Handler(const engine::Entity& owner, std::function<void(Args...)> work)
        : callback(std::make_shared<const engine::Callback<Args...>>(owner, std::move(work)))
    {
    }

    void operator()(Args... args) const { (*callback)(args...); }
    bool operator==(const Handler&) const = default;

private:
    std::shared_ptr<const engine::Callback<Args...>> callback;
};

/// Handlers, called in the order of subscription. A change made during a call counts from the next.
template <class Handler>
class HandlerList {
public:
    /// A handler added twice is called twice.
    void Add(Handler handler)
    {
        auto changed = handlers ? *handlers : List();
        changed.push_back(std::move(handler));
        handlers = std::make_shared<const List>(std::move(changed));
    }

    /// Removes the most recent occurrence, if there is one.
    void Remove(const Handler& handler)
    {
        auto changed = handlers ? *handlers : List();
        if (const auto last = std::find(changed.rbegin(), changed.rend(), handler); last != changed.rend())
            changed.erase(std::next(last).base());
        handlers = std::make_shared<const List>(std::move(changed));
    }

    template <class... Args>
    void Invoke(Args... args) const
    {
        if (const auto current = handlers)
            for (const Handler& handler : *current)
                handler(args...);
    }

private:
    using List = std::vector<Handler>;

    std::shared_ptr<const List> handlers;
};

} // namespace Zorvik::Core::Runtime::Process
