/*
 * Brings the remote configuration up in stages and answers lookups from one table. A routine waits
 * until tracking reports its services ready, loads the defaults into the data asset and, if the
 * asset asks for it, starts a module that fetches. The outcome comes back through
 * `OnRemoteConfigFetched`, which overwrites table entries with the service's values. The public
 * getters only read that table, so a lookup made before the defaults are loaded misses.
 */
#include "services/remoteconfig/RemoteConfigManager.h"

#include "engine/data/Fields.h"
#include "engine/device/Log.h"
#include "services/remoteconfig/AppServicesRemoteConfig.h"
#include "services/tracking/TrackingManager.h"

namespace Zorvik::RemoteConfig {
namespace {

// Passes the value through unchanged, so that a read can be logged and returned in one expression.
template <class T>
T Logged(std::string_view key, T value)
{
    engine::LogInfo("<color=cyan>{0} = {1}</color>", key, TextOf(value));
    return value;
}

} // namespace

void RemoteConfigManager::Describe(engine::Fields<RemoteConfigManager>& fields)
{
    fields.Required("remoteConfigData", &RemoteConfigManager::remoteConfigData);
    fields.Property("FetchStatus", &RemoteConfigManager::FetchStatus);
}

void RemoteConfigManager::Init()
{
    StartRoutine(StartWhenAvailable());
}

// A coroutine that looks at the flag once a frame, so waiting does not block the game.
engine::Routine RemoteConfigManager::StartWhenAvailable()
{
    const auto tracking = Tracking::TrackingManager::Instance();
    while (!tracking || !tracking->services_init)
        co_await engine::NextFrame();

    // The defaults go in before any fetch, so lookups have answers while it runs and after it
    // fails.
    remoteConfigData->SetDefaultValue();
    if (remoteConfigData->isGetRemoteConfig) {
        FetchStatus = RemoteFetchStatus::Fetching;
        // The module is stored before its `Init`, since `OnRemoteConfigFetched` ignores values
        // while there is no module.
        remoteConfigModule = std::make_unique<AppServicesRemoteConfig>(*this);
        remoteConfigModule->Init();
    } else {
        FetchStatus = RemoteFetchStatus::FetchFinish;
        isFetchSuccess = true;
    }
}

void RemoteConfigManager::OnRemoteConfigFetched(bool isSuccess)
{
    // After a failed fetch the table keeps its defaults.
    if (isSuccess && remoteConfigModule)
        remoteConfigData->Fill([this](const RemoteConfigEntry& entry) { return GetAndTrack(entry); });
    isFetchSuccess = true;
    engine::LogInfo("RemoteConfig Fetched {}", TextOf(isSuccess));
}

// The stored type must match exactly, with no conversion: `GetInt` on a key that holds true gives
// 0, not 1.
template <class T>
T RemoteConfigManager::Get(std::string_view remoteParam) const
{
    const auto& table = remoteConfigData->RemoteConfigDict;
    const auto found = table.find(remoteParam);
    if (found == table.end())
        engine::LogError("REMOTE CONFIG : cannot find parameter : {}", remoteParam);
    else if (const T* value = std::get_if<T>(&found->second))
        return *value;
    else
        engine::LogError("REMOTE CONFIG : parameter is of another type : {}", remoteParam);
    return T();
}

int RemoteConfigManager::GetInt(std::string_view remoteParam) const
{
    return Get<int>(remoteParam);
}

bool RemoteConfigManager::GetBool(std::string_view remoteParam) const
{
    return Get<bool>(remoteParam);
}

std::string RemoteConfigManager::GetString(std::string_view remoteParam) const
{
    return Get<std::string>(remoteParam);
}

RemoteValue RemoteConfigManager::GetAndTrack(const RemoteConfigEntry& entry) const
{
    // The entry's type picks the alternative that goes into the table, and `Get` later checks for
    // that same alternative.
    switch (entry.type) {
    case RemoteConfigType::BOOL: return GetAndTrackBool(entry.key);
    case RemoteConfigType::INT: return GetAndTrackInt(entry.key);
    case RemoteConfigType::STRING: break;
    }
    return GetAndTrackString(entry.key);
}

int RemoteConfigManager::GetAndTrackInt(const std::string& remoteParam) const
{
    return Logged(remoteParam, remoteConfigModule->GetIntValue(remoteParam));
}

bool RemoteConfigManager::GetAndTrackBool(const std::string& remoteParam) const
{
    return Logged(remoteParam, remoteConfigModule->GetBoolValue(remoteParam));
}

std::string RemoteConfigManager::GetAndTrackString(const std::string& remoteParam) const
{
    return Logged(remoteParam, remoteConfigModule->GetStringValue(remoteParam));
}

} // namespace Zorvik::RemoteConfig
