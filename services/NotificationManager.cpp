/*
 * Hooks the manager to the token and message events of AppServices on the first frame, by which
 * time that service must be attached to the engine.
 */
#include "services/NotificationManager.h"

#include "engine/Engine.h"
#include "engine/device/Log.h"
#include "sdk/AppServices.h"

void NotificationManager::OnFirstFrame()
{
    auto& service = engine::The<sdk::AppServices>();
    service.tokenReceived.Add(*this, [this](const std::string& token) { OnTokenReceived(token); });
    service.messageReceived.Add(*this, [this](const std::string& message) { OnMessageReceived(message); });
    engine::LogInfo("{} messaging is set up", service.Name());
}
