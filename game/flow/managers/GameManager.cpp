/*
 * Sets up what the whole run relies on: the frame rate, the forwarding of advertising revenue and
 * the player's profile. Init creates the profile, so Profile() may be called only after it has
 * run. The profile changes in memory and is written out here when the game loses focus or quits.
 */
#include "game/flow/managers/GameManager.h"

#include "core/events/EventManager.h"
#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/device/Application.h"
#include "engine/scene/World.h"
#include "game/flow/scenes/SceneIndex.h"
#include "game/flow/shop/ShopAssets.h"
#include "sdk/Attribution.h"
#include "sdk/Mediation.h"
#include "services/ads/AdManager.h"

namespace {

constexpr int kFramesPerSecond = 60;

} // namespace

void GameManager::Describe(engine::Fields<GameManager>& fields)
{
    fields.Required("GameConfig", &GameManager::GameConfig);
    fields.Required("Pool", &GameManager::Pool);
    fields.Required("coinData", &GameManager::coinData);
    fields.Operation("LoadSceneNow", &GameManager::LoadSceneNow);
}

void GameManager::Init()
{
    engine::Device().SetTargetFrameRate(kFramesPerSecond);
    EventManager::Instance().AddListener<AdsRevPaidEvent>({*this, &GameManager::OnRevenePaidEvent});
    // The leading colons pick the class, which the member of the same name hides inside
    // GameManager. Building the profile also reads the stored settings.
    PlayerProfile = std::make_unique<::PlayerProfile>();
}

void GameManager::OnRevenePaidEvent(const AdsRevPaidEvent& e)
{
    // The mediation layer's name fills both the platform and the network of the report.
    const std::string mediation = engine::The<sdk::Mediation>().Name();
    engine::The<sdk::Attribution>().ReportAdRevenue({
        .platform = mediation,
        .currency = "USD",
        .revenue = e.info.revenue,
        .adUnitId = e.adUnitId,
        .network = mediation,
        .placement = std::string(engine::NameOf(e.adsType)),
    });
}

void GameManager::LoadSceneNow()
{
    engine::Scenes().LoadScene(kRestartScene);
}

void GameManager::OnFocusChanged(bool hasFocus)
{
    // Mobile systems may end an app in the background without a quit call, so losing focus has to
    // save as well.
    if (!hasFocus)
        Profile().Save();
}

void GameManager::OnQuit()
{
    Profile().Save();
}

PlayerProfile& Profile()
{
    return *GameManager::Instance()->PlayerProfile;
}
