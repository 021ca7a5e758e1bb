/*
 * Takes the interval between interstitials from the remote configuration and changes the sky late
 * in the course.
 */
#include "game/flow/config/GameConfig.h"

#include "engine/data/Fields.h"
#include "engine/graphics/Sky.h"
#include "game/flow/managers/GameManager.h"
#include "services/ads/AdManager.h"
#include "services/remoteconfig/RemoteConfigManager.h"

namespace {

constexpr int kLastDayCheckPoint = 20;

} // namespace

void GameConfig::Describe(engine::Fields<GameConfig>& fields)
{
    fields.Optional("CameraType", &GameConfig::CameraType);
    fields.Required("skyNight", &GameConfig::skyNight);
    fields.Optional("inter_interval", &GameConfig::inter_interval);
}

void GameConfig::GetRemoteConfig()
{
    inter_interval = RemoteConfigManager::Instance()->GetInt(RemoteConfigParamater::inter_interval);
    // The advertising settings hold their own copy, so a later change to inter_interval alone does
    // not reach them.
    AdManager::Instance()->adsConfig.interAdsIntervalTime = static_cast<float>(inter_interval);
}

void GameConfig::ChangeSkyNight() const
{
    // Checkpoint 20 still has the day and 21 is the first with the night.
    if (Profile().checkPoint > kLastDayCheckPoint)
        engine::SetSky(skyNight);
}
