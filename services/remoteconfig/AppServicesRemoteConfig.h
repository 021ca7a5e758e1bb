#pragma once

#include "sdk/AppServices.h"
#include "sdk/RemoteValues.h"
#include "services/remoteconfig/IRemoteConfig.h"

namespace Zorvik::RemoteConfig {

class RemoteConfigManager;

/// Fetches from the application services, and tells the manager that owns it when that has ended.
class AppServicesRemoteConfig final : public IRemoteConfig {
public:
    explicit AppServicesRemoteConfig(RemoteConfigManager& owner) : remoteConfigManager(owner) {}

    void Init() override { InitializeServices(); }
    void GetRemoteConfig();
    void FetchComplete(sdk::TaskState task);

    /// Only the low 32 bits of the service's number.
    int GetIntValue(const std::string& key) const override;
    std::string GetStringValue(const std::string& key) const override;
    bool GetBoolValue(const std::string& key) const override;

private:
    void InitializeServices();
    void Finish(bool isSuccess);

    [[maybe_unused]] sdk::DependencyStatus dependencyStatus = sdk::DependencyStatus::Missing;
    bool isServicesInitialized = false;
    RemoteConfigManager& remoteConfigManager;
};

} // namespace Zorvik::RemoteConfig
