/*
 * Runs the remote configuration through a chain of asynchronous steps: set the defaults, fetch,
 * activate, and report to the manager. Each step starts the next from its completion callback, so
 * the order holds without any waiting. The callbacks name the manager as their owner because it
 * also owns this object. The getters read straight from the service and keep no copy.
 */
#include "services/remoteconfig/AppServicesRemoteConfig.h"

#include "engine/Engine.h"
#include "engine/device/Log.h"
#include "services/remoteconfig/RemoteConfigManager.h"

#include <fmt/chrono.h>

namespace Zorvik::RemoteConfig {
namespace {

sdk::RemoteValues& Service()
{
    return engine::The<sdk::RemoteValues>();
}

// Printed in UTC, so the text does not depend on the device's time zone.
std::string TimeText(engine::WallTime time)
{
    return fmt::format("{:%F %T} UTC", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}

// Describes the task only. A completed task can still have failed to bring values, which
// FetchComplete finds out from the fetch status.
std::string_view OutcomeText(sdk::TaskState task)
{
    switch (task) {
    case sdk::TaskState::Canceled: return "Fetch canceled.";
    case sdk::TaskState::Faulted: return "Fetch encountered an error.";
    case sdk::TaskState::Completed: break;
    }
    return "Fetch completed successfully!";
}

// A pending fetch is tested first, before the failure reason is looked at. A reason other than
// throttling or an error logs nothing.
void LogFailure(const sdk::FetchInfo& info)
{
    if (info.status == sdk::FetchInfo::Status::Pending)
        engine::LogInfo("Latest Fetch call still pending.");
    else if (info.failure == sdk::FetchInfo::Failure::Throttled)
        engine::LogInfo("Fetch throttled until {}", TimeText(info.throttledUntil));
    else if (info.failure == sdk::FetchInfo::Failure::Error)
        engine::LogInfo("Fetch failed for unknown reason");
}

} // namespace

void AppServicesRemoteConfig::InitializeServices()
{
    engine::LogInfo("Fetching the remote configuration from {}", engine::The<sdk::AppServices>().Name());
    sdk::RemoteValues::Table defaults;
    // The defaults are passed as the text written in the list, neither trimmed nor parsed.
    for (const RemoteConfigEntry& entry : remoteConfigManager.remoteConfigData->RemoteConfigList)
        defaults.emplace(entry.key, entry.defaultValue);

    const auto onConfigured = [this] {
        engine::LogInfo("RemoteConfig configured and ready!");
        isServicesInitialized = true;
        // With the switch off the chain ends here: the service keeps the defaults, and Finish is
        // not called.
        if (remoteConfigManager.remoteConfigData->isGetRemoteConfig)
            GetRemoteConfig();
    };
    Service().SetDefaults(std::move(defaults), {remoteConfigManager, onConfigured});
}

void AppServicesRemoteConfig::GetRemoteConfig()
{
    Service().Fetch(std::chrono::seconds(0),
                    {remoteConfigManager, [this](auto task) { FetchComplete(task); }});
}

// `task` is only logged; the status of the last fetch decides. On success the values must still be
// activated, and the manager hears of it after that. On failure it is told at once.
void AppServicesRemoteConfig::FetchComplete(sdk::TaskState task)
{
    engine::LogInfo("{}", OutcomeText(task));
    const sdk::FetchInfo info = Service().LastFetch();
    if (info.status != sdk::FetchInfo::Status::Success) {
        LogFailure(info);
        Finish(false);
        return;
    }

    // The time is copied into the lambda because `info` is a local that may be gone when
    // activation completes.
    const auto onActivated = [this, time = info.lastSuccess] {
        engine::LogInfo("Remote data loaded and ready (last fetch time {0}).", TimeText(time));
        Finish(true);
    };
    Service().Activate({remoteConfigManager, onActivated});
}

void AppServicesRemoteConfig::Finish(bool isSuccess)
{
    // Set before the manager is notified, so code that runs in response sees the fetch as
    // finished. A failed fetch gets the same status; only `isSuccess` tells the two apart.
    remoteConfigManager.FetchStatus = RemoteFetchStatus::FetchFinish;
    remoteConfigManager.OnRemoteConfigFetched(isSuccess);
}

// The cast keeps the low bits without a range check: 4294967301, which is 2^32 + 5, comes out as
// 5.
int AppServicesRemoteConfig::GetIntValue(const std::string& key) const
{
    return static_cast<int>(Service().Integer(key));
}

std::string AppServicesRemoteConfig::GetStringValue(const std::string& key) const
{
    return Service().Text(key);
}

bool AppServicesRemoteConfig::GetBoolValue(const std::string& key) const
{
    return Service().Boolean(key);
}

} // namespace Zorvik::RemoteConfig
