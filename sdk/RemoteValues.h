#pragma once

#include "engine/device/Application.h"
#include "engine/scene/Callback.h"

#include <cstdint>
#include <map>

namespace sdk {

/// How an asynchronous call ended.
enum class TaskState { Completed, Faulted, Canceled };

/// What is known of the last fetch.
struct FetchInfo {
    enum class Status { Success, Failure, Pending };
    enum class Failure { Invalid, Throttled, Error };

    Status status = Status::Pending;
    Failure failure = Failure::Invalid;
    engine::WallTime throttledUntil;
    engine::WallTime lastSuccess;
};

/// The remote configuration of the application services. Callbacks come between frames, never inside the
/// call that caused them.
class RemoteValues {
public:
    using Table = std::map<std::string, std::string>;

    virtual ~RemoteValues() = default;

    virtual void SetDefaults(Table defaults, engine::Callback<> onDone) = 0;

    /// Asks the service, unless the last answer is younger than `cacheAge`.
    virtual void Fetch(std::chrono::seconds cacheAge, engine::Callback<TaskState> onDone) = 0;
    virtual FetchInfo LastFetch() const = 0;

    /// Lets the getters see what was fetched.
    virtual void Activate(engine::Callback<> onDone) = 0;

    /// A key that the service does not define is answered from the defaults.
    virtual std::string Text(const std::string& key) const = 0;
    virtual std::int64_t Integer(const std::string& key) const = 0;
    virtual bool Boolean(const std::string& key) const = 0;
};

} // namespace sdk
