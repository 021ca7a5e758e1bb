/*
 * Connects the service's events to the module's state, the callers' callbacks, the manager and
 * analytics. ListenToAppOpen is called from Init, and the other formats are connected by
 * LoadAdsInGame, which the app-open load events here set off. When a full-screen advertisement
 * ends, its handler runs the callback stored by the matching show call and then reports the event.
 * No handler requests a replacement for a closed advertisement; that is left to CheckLoadAds.
 */
#include "engine/device/Log.h"
#include "services/ads/AdManager.h"
#include "services/ads/MediationModule.h"
#include "services/tracking/TrackingManager.h"

// The manager owns each of these callbacks, and with it the module that they capture.

namespace Zorvik::Ads {

using Tracking::TrackingManager;

// The service's callbacks do not say which placement an advertisement was shown for.
void MediationModule::TrackWithoutPlacement(std::string_view eventName)
{
    TrackingManager::TrackEvent(eventName, place, "none");
}

void MediationModule::ListenToAppOpen()
{
    sdk::AdEvents& events = Service().Events(sdk::AdFormat::AppOpen);
    events.hidden.Add(*adManger, [this] {
        engine::LogInfo("{}: app-open advertisement closed", Service().Name());
        onAppOpenAdsClosed();
        TrackWithoutPlacement("AdsAOA_Closed");
    });
    // Failure starts the other formats just as success does. Without this call, a failed app-open
    // load would hold back the banner, interstitial and rewarded advertisements.
    events.loadFailed.Add(*adManger, [this](auto&&...) {
        LoadAdsInGame();
        TrackingManager::TrackEvent("AdsAOA_LoadFailded");
    });
    events.loaded.Add(*adManger, [this] {
        LoadAdsInGame();
        TrackingManager::TrackEvent("AdsAOA_LoadDone");
    });
    events.displayed.Add(*adManger, [] { TrackWithoutPlacement("AdsAOA_Displayed"); });
    events.displayFailed.Add(*adManger, [] { TrackWithoutPlacement("AdsAOA_FailedToDisplay"); });
    ListenToRevenue(AdsType::AppOpen);
}

void MediationModule::ListenToBanner()
{
    sdk::AdEvents& events = Service().Events(sdk::AdFormat::Banner);
    events.loaded.Add(*adManger, [this] {
        engine::LogInfo("Banner Loaded");
        // The layout can only be asked for by unit. Unit does not throw here as long as the banner
        // that loaded was created from the same table.
        const engine::Rect layout = Service().BannerLayout(Unit(AdsType::Banner));
        engine::LogInfo("w:{0},h:{1},pos:{2}", layout.Size().x, layout.Size().y,
                        fmt::format("({}, {})", layout.min.x, layout.min.y));
        TrackingManager::TrackEvent("AdsBanner_LoadDone");
    });
    events.loadFailed.Add(*adManger, [](auto&&...) { TrackingManager::TrackEvent("AdsBanner_LoadFailed"); });
}

void MediationModule::ListenToMRec()
{
    sdk::AdEvents& events = Service().Events(sdk::AdFormat::MediumRectangle);
    events.loaded.Add(*adManger, [] { TrackingManager::TrackEvent("AdsMREC_Loaded"); });
    events.loadFailed.Add(*adManger, [](auto&&...) { TrackingManager::TrackEvent("AdsMREC_Failed"); });
    events.clicked.Add(*adManger, [] {});
}

void MediationModule::ListenToInterstitial()
{
    sdk::AdEvents& events = Service().Events(sdk::AdFormat::Interstitial);
    events.loaded.Add(*adManger, [] { TrackingManager::TrackEvent("AdsInter_LoadDone"); });
    events.loadFailed.Add(*adManger, [](const std::string& unit, const std::string& message) {
        engine::LogWarning("OnInterstitial Failed {} : {}", unit, message);
    });
    // A failed display ends the same way as a close, so a caller that waits for its callback
    // before going on is not left hanging. Only the follow-up app-open advertisement is omitted.
    events.displayFailed.Add(*adManger, [this] {
        engine::LogWarning("OnInterstitial Failed To Displayed");
        onInterAdsClosed();
        adManger->OnInterClosed();
        TrackWithoutPlacement("AdsInter_FailedToDisplay");
    });
    events.displayed.Add(*adManger, [] { TrackWithoutPlacement("AdsInter_Displayed"); });
    events.hidden.Add(*adManger, [this] {
        engine::LogInfo("{}: interstitial closed", Service().Name());
        // The caller's callback runs before the manager hears of the close, and the app-open
        // advertisement is offered last, after both.
        onInterAdsClosed();
        adManger->OnInterClosed();
        adManger->ShowOpenWhhenShowInter();
        TrackWithoutPlacement("AdsInter_Closed");
    });
    events.clicked.Add(*adManger, [] {});
}

void MediationModule::ListenToRewarded()
{
    sdk::AdEvents& events = Service().Events(sdk::AdFormat::Rewarded);
    events.loaded.Add(*adManger, [] {
        engine::LogInfo("Load done reward");
        TrackingManager::TrackEvent("AdsReward_LoadDone");
    });
    events.loadFailed.Add(*adManger, [](auto&&...) { engine::LogWarning("OnRewardedAdFailedEvent"); });
    // Runs the callback for an earned reward without looking at `IsRewarded`, and without the
    // ResetAdsParameter call that a watched advertisement brings.
    events.displayFailed.Add(*adManger, [this] {
        // The player was willing to watch, so the reward is theirs.
        engine::LogWarning("OnRewardedAd Failed To Display");
        onRewardAdsClosed();
        adManger->isInterOrRewardShowing = false;
        TrackWithoutPlacement("AdsReward_FailedToDisplay");
    });
    events.displayed.Add(*adManger, [] { TrackWithoutPlacement("AdsReward_Displayed"); });
    events.hidden.Add(*adManger, [this] { OnRewardedAdClosed(); });
    events.clicked.Add(*adManger, [] {});
    // Only records the reward. The caller is told when the advertisement closes, so that play does
    // not resume behind it.
    events.rewardReceived.Add(*adManger, [this] { IsRewarded = true; });
}

// The outcome is decided at the moment of closing, so a reward event counts only if it came
// before. Exactly one of the two callbacks is chosen: with `IsRewarded` true it is
// `onRewardAdsClosed`, otherwise `onRewardAdsSkip`.
void MediationModule::OnRewardedAdClosed()
{
    engine::LogInfo("{}: rewarded advertisement closed", Service().Name());
    if (IsRewarded) {
        // The manager's parameters are reset before the caller's callback, so code run by that
        // callback already meets the new state.
        adManger->ResetAdsParameter();
        onRewardAdsClosed();
        TrackWithoutPlacement("AdsReward_ReceivedReward");
    } else {
        onRewardAdsSkip();
        TrackWithoutPlacement("AdsReward_Skip");
    }
    // Lowered only after the callback, which therefore still sees the advertisement as showing.
    adManger->isInterOrRewardShowing = false;
    TrackWithoutPlacement("AdsReward_Closed");
}

// The event carries the unit and the impression but not our type, so the lambda keeps its own copy
// of `type`. Call this once for each format, because a second subscription would report each
// payment twice.
void MediationModule::ListenToRevenue(AdsType type)
{
    sdk::AdEvents& events = Service().Events(FormatOf(type));
    events.revenuePaid.Add(*adManger,
                           [this, type](const std::string& unit, const sdk::Impression& impression) {
                               OnAdRevenuePaidEvent(unit, impression, type);
                           });
}

// The manager is told first, then analytics. The currency is a fixed label, so `revenue` is
// reported as an amount in US dollars without any conversion.
void MediationModule::OnAdRevenuePaidEvent(const std::string& adUnitId, const sdk::Impression& impression,
                                           AdsType adsType)
{
    adManger->OnAdsRevPaid(impression, adUnitId, adsType);
    const sdk::AnalyticsParameter parameters[] = {
        {"ad_platform", Service().Name()},      {"ad_source", impression.networkName},
        {"ad_unit_name", impression.adUnitId},  {"ad_format", impression.format},
        {"ad_creative", impression.creativeId}, {"country", Service().CountryCode()},
        {"value", impression.revenue},          {"currency", "USD"},
    };
    TrackingManager::TrackEvent("custom_ad_impression", parameters);
}

} // namespace Zorvik::Ads
