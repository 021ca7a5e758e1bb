/*
 * Declares the module that sits between the advertising manager and the mediation service. It
 * keeps the ad units chosen at Init, the callbacks of the advertisements last shown, and two flags
 * that the service's events and the load methods share. Init must come first, since the policy is
 * read through the manager it receives.
 */
#pragma once

#include "sdk/Mediation.h"
#include "services/ads/IAdsModule.h"

namespace Zorvik::Ads {

/// Loads and shows advertisements through the mediation service, and reports every step to analytics.
/// A format without an ad unit is left out.
class MediationModule final : public IAdsModule {
public:
    void Init(AdManager& adManger, const UnitIds& androidUnitIds, const UnitIds& iosUnitIds,
              const std::vector<std::string>& others) override;
    bool IsInterstitalAdsLoaded() const override { return IsReady(AdsType::Interstitial); }
    bool ShowInterAds(const AdCallback& onInterClosed, std::string_view placement) override;
    void InitializeBannerAds() override;
    void ShowBanner() override { SetVisible(AdsType::Banner, true); }
    void HideBanner() override { SetVisible(AdsType::Banner, false); }
    void UpdatePositionBanner() override;
    void UpdateAdaptiveBanner() override;
    bool IsRewardAdsLoaded() const override { return IsReady(AdsType::Rewarded); }
    bool ShowRewardAds(const AdCallback& onRewardClose, const AdCallback& onRewardAdSkip,
                       std::string_view placement) override;
    void CheckLoadAds() override;
    bool IsAppOpenAdsLoaded() const override { return IsReady(AdsType::AppOpen); }
    bool ShowAppOpenAds(const AdCallback& onAppOpenClose, std::string_view placement) override;
    void ShowMREC() override;
    void HideMREC() override;

private:
    /// The analytics parameter that carries the placement.
    static constexpr std::string_view place = "placement";

    static sdk::Mediation& Service();
    static sdk::AdFormat FormatOf(AdsType type);

    const AdsConfig& Config() const;
    bool Uses(AdsType type) const;
    bool HasUnit(AdsType type) const;
    // Throws std::out_of_range when the type has no entry, so callers test HasUnit, CanLoad or
    // IsReady first.
    const std::string& Unit(AdsType type) const { return adsUnitIds.at(type); }
    // This gates loading. IsReady and SetVisible ask only for the unit, so they still work on a
    // format that the policy has since switched off.
    bool CanLoad(AdsType type) const { return Uses(type) && HasUnit(type); }
    bool IsReady(AdsType type) const;
    void SetVisible(AdsType type, bool visible);
    void ReportMissingUnits() const;

    void OnServiceReady();
    void LoadAdsInGame();
    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadAppOpenAd();
    void InitializeMRecAds();

    // The service's callbacks, in MediationModuleEvents.cpp.
    static void TrackWithoutPlacement(std::string_view eventName);
    void ListenToAppOpen();
    void ListenToBanner();
    void ListenToMRec();
    void ListenToInterstitial();
    void ListenToRewarded();
    void ListenToRevenue(AdsType type);
    void OnRewardedAdClosed();
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const sdk::Impression& impression,
                              AdsType adsType);

    // These callbacks belong to the advertisement shown last. They are replaced by the next
    // successful show of the same format and are not cleared after they run.
    AdCallback onRewardAdsSkip;
    AdCallback onRewardAdsClosed;
    AdCallback onInterAdsClosed;
    AdCallback onAppOpenAdsClosed;
    // Set by the service's reward event and read when the rewarded advertisement closes, to choose
    // between the two reward callbacks.
    bool IsRewarded = false;
    // Bound in Init. It also serves as the owner of the service's callbacks.
    engine::Ref<AdManager> adManger;
    // The table of the running platform only. It stays empty until Init has found a key, which
    // makes HasUnit false for each format.
    UnitIds adsUnitIds;
    bool isInit = false; ///< The in-game formats have been started.
};

} // namespace Zorvik::Ads
