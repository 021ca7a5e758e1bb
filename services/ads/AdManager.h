#pragma once

#include "core/singleton/Singleton.h"
#include "engine/device/Application.h"
#include "services/ads/AdsRevPaidEvent.h"
#include "services/ads/IAdsModule.h"

namespace Zorvik::Ads {

/// The one way to ask for an advertisement, and the keeper of the policy on when one may be shown.
/// Intervals run on the wall clock: also during a pause, also in the background.
class AdManager final : public Core::Runtime::Singleton::SerializedSingleton<AdManager> {
public:
    static constexpr Core::Runtime::Singleton::SingletonAttribute kSingleton{"AdManger", true};

    /// A faked format is answered at once, without the service.
    bool isFakeBanner = false;
    bool isFakeInter = false;
    bool isFakeOpenApp = false;
    bool isFakeReward = false;
    AdsNetworkConfig adsNetworkConfig;
    AdsConfig adsConfig;
    UnitIds AndroidUnitId;
    UnitIds IOSUnitId;

    static void Describe(engine::Fields<AdManager>& fields);

    void Init() override;
    UnitIds& IosUnitId() { return IOSUnitId; }

    /// `closeCallback` runs when the advertisement has closed, or at once if none is shown.
    void ShowInterstitialAds(std::string_view placement, bool ignoreInterval = false,
                             const AdCallback& closeCallback = {});

    /// Runs one of the two callbacks, now or later. False if there was nothing to show.
    bool ShowRewardedVideo(const AdCallback& closeRewardCallback, const AdCallback& skipRewardCallback,
                           std::string_view placement);

    /// A request that comes too early, or while the format is switched off, runs no callback.
    bool ShowAppOpenAds(std::string_view placement, const AdCallback& closeCallback = {});

    void ShowBanner();
    void HideBanner();
    void UpdatePositionBanner();
    void ShowMREC();
    void HideMREC();

    bool IsAppOpenAdsLoaded() const { return _adsModule && _adsModule->IsAppOpenAdsLoaded(); }
    bool IsInterstitalAdsLoaded() const { return _adsModule && _adsModule->IsInterstitalAdsLoaded(); }
    bool IsRewardAdsLoaded() const { return _adsModule && _adsModule->IsRewardAdsLoaded(); }
    bool IsRewardedVideoLoaded() const { return IsRewardAdsLoaded(); }
    bool CanInterstitalAdsShow() const { return HasInterIntervalPassed() && IsInterstitalAdsLoaded(); }

    void OnFake(bool fakeBanner, bool fakeInter, bool fakeOpenApp, bool fakeReward);

    // What a module reports.
    void OnAdsRevPaid(const sdk::Impression& info, const std::string& _unitId, AdsType _adType);
    void OnInterStarted() { isInterOrRewardShowing = true; }
    void OnInterClosed();
    void OnRewardedStarted() { isInterOrRewardShowing = true; }
    void OnRewardedClosed() { isInterOrRewardShowing = false; }
    void OnAppOpenStarted() {}
    void OnAppOpenClose() {}
    void ResetAdsParameter();
    void ShowOpenWhhenShowInter();

private:
    static std::unique_ptr<IAdsModule> CreateAdModule(AdsModuleType type);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnForeground() override;

    void FakeAllInEditor();
    bool HasInterIntervalPassed() const;
    void SetNextInterTime(bool isAfterReward);
    void CheckShowBanner();
    bool CheckShowInterWhenNoReward(const AdCallback& closeRewardCallback, std::string_view placement);

    std::unique_ptr<IAdsModule> _adsModule;
    engine::WallTime lastTimeShowInter;
    float loadAdsTimer = 0;
    float nextInterTime = 0;
    std::optional<engine::WallTime> lastTimePause; ///< The last app-open advertisement shown on a return.

public:
    /// While set, a return to the foreground is put down to our own advertisement and shows no other.
    bool isInterOrRewardShowing = true;

private:
    AdsRevPaidEvent adsRevPaidEvent;
};

} // namespace Zorvik::Ads
