/*
 * Simulates a remote configuration in three tables: defaults, the last fetched values and the
 * active ones. A successful Fetch fills only the fetched table, and its values become readable
 * once Activate copies them. Completion goes through the courier, so the outcome in the profile is
 * looked up when the delay ends.
 */
#include "sdk/local/LocalRemoteValues.h"

#include <sstream>
#include <strings.h>

namespace sdk {
namespace {

constexpr std::chrono::hours kThrottleTime{1};

} // namespace

void LocalRemoteValues::SetDefaults(Table table, engine::Callback<> onDone)
{
    defaults = std::move(table);
    courier.After(0, onDone);
}

void LocalRemoteValues::Fetch(std::chrono::seconds /*cacheAge*/, engine::Callback<TaskState> onDone)
{
    lastFetch.status = FetchInfo::Status::Pending;
    // NeverEnds schedules nothing, so onDone never runs and the status stays Pending.
    if (profile.fetch != FetchOutcome::NeverEnds)
        courier.After(profile.fetchDelay, [this, onDone] { onDone(EndFetch()); });
}

TaskState LocalRemoteValues::EndFetch()
{
    // Being offline overrides whichever outcome the profile asks for.
    const bool isOffline = engine::Device().Reachability() == engine::Reachability::None;
    switch (isOffline ? FetchOutcome::Failed : profile.fetch) {
    case FetchOutcome::Success:
        fetched = profile.remoteValues;
        // Replacing the whole record also clears an earlier failure and throttle time.
        lastFetch = {.status = FetchInfo::Status::Success, .lastSuccess = engine::Device().Now()};
        break;
    case FetchOutcome::Throttled:
        lastFetch.throttledUntil = engine::Device().Now() + kThrottleTime;
        return Fail(FetchInfo::Failure::Throttled);
    case FetchOutcome::Failed: return Fail(FetchInfo::Failure::Error);
    case FetchOutcome::Invalid: return Fail(FetchInfo::Failure::Invalid);
    case FetchOutcome::Canceled: return Fail(FetchInfo::Failure::Invalid, TaskState::Canceled);
    // The task completes here while lastFetch still says Pending, so a caller has to look at both.
    case FetchOutcome::Pending:
    case FetchOutcome::NeverEnds: break;
    }
    return TaskState::Completed;
}

TaskState LocalRemoteValues::Fail(FetchInfo::Failure reason, TaskState state)
{
    lastFetch.status = FetchInfo::Status::Failure;
    lastFetch.failure = reason;
    return state;
}

void LocalRemoteValues::Activate(engine::Callback<> onDone)
{
    active = fetched;
    courier.After(0, onDone);
}

std::string LocalRemoteValues::Text(const std::string& key) const
{
    for (const Table* table : {&active, &defaults})
        if (const auto found = table->find(key); found != table->end())
            return found->second;
    return {};
}

std::int64_t LocalRemoteValues::Integer(const std::string& key) const
{
    std::istringstream text(Text(key));
    std::int64_t number = 0;
    std::string rest;
    // Text left after the number spoils it: "12" gives 12, but "12abc" and "3.5" give 0, as does
    // an empty value.
    return text >> number && !(text >> rest) ? number : 0;
}

bool LocalRemoteValues::Boolean(const std::string& key) const
{
    std::string word;
    std::istringstream(Text(key)) >> word;
    return word == "1" || strcasecmp(word.c_str(), "true") == 0;
}

} // namespace sdk
