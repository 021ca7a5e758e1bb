#pragma once

#include "core/events/GameEvent.h"
#include "core/singleton/Singleton.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigData.h"

namespace Zorvik::RemoteConfig {

enum class RemoteFetchStatus { NotFetch, Fetching, FetchFinish };

struct RemoteConfigFetched final : Core::Runtime::EventManager::GameEvent {
    bool IsSuccess = false;
};

/// Gives typed values by key: the authored defaults once analytics is available, and the service's values
/// once the one fetch of the run has succeeded.
class RemoteConfigManager final : public Core::Runtime::Singleton::Singleton<RemoteConfigManager> {
public:
    static constexpr Core::Runtime::Singleton::SingletonAttribute kSingleton{"RemoteConfigManager", true};

    RemoteFetchStatus FetchStatus = RemoteFetchStatus::NotFetch;
    bool isFetchSuccess = false; ///< There is nothing more to wait for, even if the fetch failed.
    engine::Ref<RemoteConfigData> remoteConfigData;

    static void Describe(engine::Fields<RemoteConfigManager>& fields);

    int ExecutionOrder() const override { return -4999; }
    void Init() override;

    /// A key that is missing or of another type logs an error and reads as 0, false or the empty text.
    int GetInt(std::string_view remoteParam) const;
    bool GetBool(std::string_view remoteParam) const;
    std::string GetString(std::string_view remoteParam) const;

    void OnRemoteConfigFetched(bool isSuccess);

private:
    engine::Routine StartWhenAvailable();

    template <class T>
    T Get(std::string_view remoteParam) const;

    RemoteValue GetAndTrack(const RemoteConfigEntry& entry) const;
    int GetAndTrackInt(const std::string& remoteParam) const;
    bool GetAndTrackBool(const std::string& remoteParam) const;
    std::string GetAndTrackString(const std::string& remoteParam) const;

    RemoteConfigFetched _remoteConfigFetchedEvent;
    std::unique_ptr<IRemoteConfig> remoteConfigModule;
};

} // namespace Zorvik::RemoteConfig
