#pragma once

#include "core/singleton/Singleton.h"

/// Subscribes the application to push messages. The game has no use for what arrives.
class NotificationManager final : public Zorvik::Core::Runtime::Singleton::Singleton<NotificationManager> {
public:
    static constexpr Zorvik::Core::Runtime::Singleton::SingletonAttribute kSingleton{"NotificationManager",
                                                                                     true};

    void Init() override {}

    void OnTokenReceived(const std::string& /*token*/) {}
    void OnMessageReceived(const std::string& /*message*/) {}

private:
    void OnFirstFrame() override;
};
