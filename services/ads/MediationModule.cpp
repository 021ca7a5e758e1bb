/*
 * Starts the advertising service, loads each format, and shows or hides it on request. Init picks
 * the platform's ad units and hands the service a callback that begins loading. The app-open
 * advertisement goes first; the other formats start once its load has ended, well or badly, or at
 * once when it cannot load. CheckLoadAds then requests again the full-screen formats that are not
 * ready, and the show calls store the caller's callbacks for the event handlers to run. Two tests
 * gate loading: whether the policy wants a format, and whether it has an ad unit.
 */
#include "services/ads/MediationModule.h"

#include "engine/Engine.h"
#include "engine/device/Log.h"
#include "services/ads/AdManager.h"
#include "services/ads/MediationModuleExtensions.h"
#include "services/tracking/TrackingManager.h"

namespace Zorvik::Ads {
namespace {

using enum AdsType;
using namespace MediationModuleExtensions;
using Tracking::TrackingManager;

constexpr engine::Vec2 kMRecSize{300, 250};

} // namespace

// Without a key this returns before `adsUnitIds` is filled. HasUnit is then false for each format,
// so later loads are not requested and the full-screen show calls return false.
void MediationModule::Init(AdManager& adManger, const UnitIds& androidUnitIds, const UnitIds& iosUnitIds,
                           const std::vector<std::string>& others)
{
    // This comes first because Config() reads the policy through it, and both ReportMissingUnits
    // and the test switch below need the policy.
    this->adManger = adManger;
    engine::LogInfo("Starting {}", Service().Name());
    if (others.empty()) {
        engine::LogError("There will be no advertisements: extras holds no key for {}", Service().Name());
        return;
    }
    // Any platform other than the iPhone gets the Android table.
    adsUnitIds = engine::Device().Platform() == engine::Platform::IPhone ? iosUnitIds : androidUnitIds;
    ReportMissingUnits();

    Service().SetKey(others.front());
    if (Config().isTestAds)
        Service().EnableVerboseLogging();
    // The manager is named as the owner, so the callback is skipped once the manager is gone and
    // the captured `this` is not used after that.
    Service().Initialize({adManger, [this] { OnServiceReady(); }});
    ListenToAppOpen();
}

void MediationModule::ReportMissingUnits() const
{
    for (const auto& [name, type] : NamesOf(AdsType{})) {
        // An empty identifier is the accepted way to do without the medium rectangle.
        const bool isGiven = type == MREC ? adsUnitIds.contains(type) : HasUnit(type);
        if (Uses(type) && !isGiven)
            engine::LogError("There will be no {} advertisements: they have no ad unit", name);
    }
}

// If an app-open advertisement can load, the handlers for its success and failure call
// LoadAdsInGame. If it cannot, neither event follows from here, so the call has to be made
// directly.
void MediationModule::OnServiceReady()
{
    if (Config().isTestAds)
        Service().OpenDebugger();
    LoadAppOpenAd();

    // The app-open advertisement is wanted first, so the others wait for its result.
    if (!CanLoad(AppOpen))
        LoadAdsInGame();
}

// The body runs once, although this is called after each app-open load, including those that
// CheckLoadAds requests later. A second pass would create the banner again and double the
// listeners, so one impression's revenue would be reported twice.
void MediationModule::LoadAdsInGame()
{
    if (std::exchange(isInit, true))
        return;

    InitializeBannerAds();
    LoadInterstitial();
    LoadRewardedAd();
    InitializeMRecAds();

    ListenToBanner();
    ListenToMRec();
    ListenToInterstitial();
    ListenToRewarded();
    // AppOpen is left out because ListenToAppOpen subscribes to its revenue itself.
    for (const AdsType type : {MREC, Banner, Rewarded, Interstitial})
        ListenToRevenue(type);
}

void MediationModule::InitializeBannerAds()
{
    if (!CanLoad(Banner))
        return;
    Service().CreateBanner(Unit(Banner), GetBannerPosition(Config().bannerPos));
    UpdateAdaptiveBanner();
    Service().SetBannerBackground(Unit(Banner), Config().bannerBackgroundColor);
    TrackingManager::TrackEvent("AdsBanner_CallLoad");
}

void MediationModule::LoadInterstitial()
{
    if (!CanLoad(Interstitial))
        return;
    engine::LogInfo("{}: loading an interstitial", Service().Name());
    Service().Load(FormatOf(Interstitial), Unit(Interstitial));
    TrackingManager::TrackEvent("AdsInter_CallLoad");
}

void MediationModule::LoadRewardedAd()
{
    if (!CanLoad(Rewarded))
        return;
    Service().Load(FormatOf(Rewarded), Unit(Rewarded));
    TrackingManager::TrackEvent("AdsReward_CallLoad");
}

void MediationModule::LoadAppOpenAd()
{
    if (!CanLoad(AppOpen))
        return;
    Service().Load(FormatOf(AppOpen), Unit(AppOpen));
    TrackingManager::TrackEvent("AdsAOA_CallLoad");
}

void MediationModule::InitializeMRecAds()
{
    if (CanLoad(MREC))
        Service().CreateMediumRectangle(Unit(MREC), GetPositionBannerExtra(Config().mrecExtraPos, kMRecSize));
}

// The banner and the medium rectangle are not part of this. A format without an ad unit is never
// ready, so its load method is called each time and CanLoad turns it away.
void MediationModule::CheckLoadAds()
{
    if (engine::Device().Reachability() == engine::Reachability::None)
        return;
    if (!IsReady(Interstitial))
        LoadInterstitial();
    if (!IsReady(Rewarded))
        LoadRewardedAd();
    if (!IsReady(AppOpen))
        LoadAppOpenAd();
}

// The policy is not consulted here, only readiness. The PassedLogic event goes out for each call
// and CallShow only when something was ready: ten calls with seven ready give ten of the first and
// seven of the second.
bool MediationModule::ShowInterAds(const AdCallback& onInterClosed, std::string_view placement)
{
    engine::LogInfo("Show Inter");
    const bool isReady = IsReady(Interstitial);
    if (isReady) {
        Service().Show(FormatOf(Interstitial), Unit(Interstitial), placement);
        adManger->isInterOrRewardShowing = true;
        onInterAdsClosed = onInterClosed;
        TrackingManager::TrackEvent("AdsInter_CallShow", place, placement);
    }
    TrackingManager::TrackEvent("AdsInter_PassedLogic", place, placement);
    return isReady;
}

bool MediationModule::ShowRewardAds(const AdCallback& onRewardClose, const AdCallback& onRewardAdSkip,
                                    std::string_view placement)
{
    engine::LogInfo("Show Reward");
    const bool isReady = IsReady(Rewarded);
    if (isReady) {
        // Clears what the previous advertisement left behind. Otherwise a reward earned earlier
        // would make OnRewardedAdClosed pay out for one that the player skipped.
        IsRewarded = false;
        adManger->isInterOrRewardShowing = true;
        Service().Show(FormatOf(Rewarded), Unit(Rewarded), placement);
        onRewardAdsClosed = onRewardClose;
        onRewardAdsSkip = onRewardAdSkip;
        TrackingManager::TrackEvent("AdsReward_CallShow", place, placement);
    }
    TrackingManager::TrackEvent("AdsReward_PassedLogic", place, placement);
    return isReady;
}

// Unlike the interstitial and rewarded calls, this one checks the policy itself, and when the
// format is switched off it returns before the PassedLogic event is sent.
bool MediationModule::ShowAppOpenAds(const AdCallback& onAppOpenClose, std::string_view placement)
{
    engine::LogInfo("Show App Open");
    if (!Config().shouldShowAppOpen)
        return false;

    const bool isReady = IsReady(AppOpen);
    if (isReady) {
        IsRewarded = false;
        Service().Show(FormatOf(AppOpen), Unit(AppOpen), placement);
        onAppOpenAdsClosed = onAppOpenClose;
        TrackingManager::TrackEvent("AdsAOA_CallShow", place, placement);
    }
    TrackingManager::TrackEvent("AdsAOA_PassedLogic", place, placement);
    return isReady;
}

void MediationModule::UpdatePositionBanner()
{
    if (HasUnit(Banner))
        Service().MoveBanner(Unit(Banner), GetBannerPosition(Config().bannerPos));
}

void MediationModule::UpdateAdaptiveBanner()
{
    if (HasUnit(Banner))
        Service().SetBannerParameter(Unit(Banner), "adaptive_banner",
                                     Config().auto_size_banner ? "true" : "false");
}

void MediationModule::ShowMREC()
{
    if (!Config().shouldShowMREC)
        return;
    TrackingManager::TrackEvent("AdsMREC_CallShow");
    SetVisible(MREC, true);
}

void MediationModule::HideMREC()
{
    if (Config().shouldShowMREC)
        SetVisible(MREC, false);
}

sdk::Mediation& MediationModule::Service()
{
    return engine::The<sdk::Mediation>();
}

sdk::AdFormat MediationModule::FormatOf(AdsType type)
{
    switch (type) {
    case Banner: return sdk::AdFormat::Banner;
    case Interstitial: return sdk::AdFormat::Interstitial;
    case Rewarded: return sdk::AdFormat::Rewarded;
    case AppOpen: return sdk::AdFormat::AppOpen;
    case MREC: break;
    }
    return sdk::AdFormat::MediumRectangle;
}

// Returns the manager's own object, not a copy, so a policy changed at run time applies from the
// next call. It needs Init to have run.
const AdsConfig& MediationModule::Config() const
{
    return adManger->adsConfig;
}

// An interstitial is also wanted when it only stands in for a missing reward: with
// `shouldShowInter` off and `isShowInterWhenNoReward` on, it is still loaded. Rewarded has no
// switch in AdsConfig, so it counts as used.
bool MediationModule::Uses(AdsType type) const
{
    switch (type) {
    case Banner: return Config().shouldShowBanner;
    case Interstitial: return Config().shouldShowInter || Config().isShowInterWhenNoReward;
    case AppOpen: return Config().shouldShowAppOpen;
    case MREC: return Config().shouldShowMREC;
    case Rewarded: break;
    }
    return true;
}

// The order matters: Unit throws for a type that is not in the table, so its presence is tested
// first.
bool MediationModule::HasUnit(AdsType type) const
{
    return adsUnitIds.contains(type) && !Unit(type).empty();
}

bool MediationModule::IsReady(AdsType type) const
{
    return HasUnit(type) && Service().IsReady(FormatOf(type), Unit(type));
}

void MediationModule::SetVisible(AdsType type, bool visible)
{
    if (HasUnit(type))
        Service().SetVisible(FormatOf(type), Unit(type), visible);
}

} // namespace Zorvik::Ads
