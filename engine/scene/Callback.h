#pragma once

#include "engine/scene/Ref.h"

#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// Logs `error` with the path of the scene object that `source` is or sits on.
void ReportFailure(const Entity* source, const std::exception& error);

/// Runs `work`; an exception that leaves it is logged and ends that call only.
template <class Work>
void Guarded(const Entity* source, Work&& work)
{
    try {
        std::forward<Work>(work)();
    } catch (const std::exception& error) {
        ReportFailure(source, error);
    }
}

/// A stored call with an owner. Calling it does nothing when it is empty or its owner is gone.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(const Entity& owner, std::function<void(Args...)> work) : owner(owner), work(std::move(work)) {}

    explicit operator bool() const { return owner && work; }
    bool IsOwnedBy(const Entity& entity) const { return owner.Get() == &entity; }

    void operator()(Args... args) const
    {
        // The call may replace this very callback, so it runs on a copy.
        if (*this)
            Guarded(owner.Get(), [&, running = work] { running(args...); });
    }

private:
    Ref<const Entity> owner;
    std::function<void(Args...)> work;
};

/// A list of callbacks, run in the order in which they were added.
template <class... Args>
class Signal {
public:
    void Add(const Entity& owner, std::function<void(Args...)> work)
    {
        if (depth == 0)
            std::erase_if(callbacks, [](const auto& callback) { return !callback; });
        callbacks.emplace_back(owner, std::move(work));
    }

    /// Drops every callback of `owner`.
    void Remove(const Entity& owner)
    {
        for (auto& callback : callbacks)
            if (callback.IsOwnedBy(owner))
                callback = {};
    }

    /// A callback added meanwhile is first run by the next call.
    void operator()(Args... args)
    {
        ++depth;
        for (std::size_t i = 0, count = callbacks.size(); i < count; ++i)
            callbacks[i](args...);
        --depth;
    }

private:
    std::vector<Callback<Args...>> callbacks;
    int depth = 0;
};

} // namespace engine
