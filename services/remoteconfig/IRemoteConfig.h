#pragma once

#include <string>

namespace Zorvik::RemoteConfig {

/// One remote configuration back end.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    /// Starts the fetch.
    virtual void Init() = 0;

    virtual int GetIntValue(const std::string& key) const = 0;
    virtual std::string GetStringValue(const std::string& key) const = 0;
    virtual bool GetBoolValue(const std::string& key) const = 0;
};

} // namespace Zorvik::RemoteConfig
