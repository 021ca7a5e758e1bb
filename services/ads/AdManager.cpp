/*
 * Decides whether an advertisement may be shown and passes permitted requests to a module, which
 * does the loading and showing. Switches in adsConfig, the fake flags and wall-clock intervals
 * make up the policy. Init creates the module, OnFrame prompts it to load at intervals, and the
 * module reports back through the On... methods, which restart the intervals. Without a module,
 * requests end in the callback or do nothing.
 */
#include "services/ads/AdManager.h"

#include "core/events/EventManager.h"
#include "engine/data/Fields.h"
#include "engine/device/Clock.h"
#include "engine/device/Log.h"
#include "services/ads/MediationModule.h"

namespace Zorvik::Ads {
namespace {

constexpr std::string_view kNoPlacement = "none";

bool IsInEditor()
{
    return engine::Device().Platform() == engine::Platform::Editor;
}

double SecondsSince(engine::WallTime time)
{
    // The result turns negative if the device clock is set back, and then no interval counts as
    // passed until the clock catches up.
    return std::chrono::duration<double>(engine::Device().Now() - time).count();
}

} // namespace

void AdManager::Describe(engine::Fields<AdManager>& fields)
{
    fields.Optional("isFakeBanner", &AdManager::isFakeBanner);
    fields.Optional("isFakeInter", &AdManager::isFakeInter);
    fields.Optional("isFakeOpenApp", &AdManager::isFakeOpenApp);
    fields.Optional("isFakeReward", &AdManager::isFakeReward);
    fields.Optional("adsNetworkConfig", &AdManager::adsNetworkConfig);
    fields.Optional("adsConfig", &AdManager::adsConfig);
    fields.Optional("AndroidUnitId", &AdManager::AndroidUnitId);
    fields.Optional("IOSUnitId", &AdManager::IOSUnitId);
    // A second name for the same member as the line above.
    fields.Property("IosUnitId", &AdManager::IOSUnitId);
}

void AdManager::Init()
{
    FakeAllInEditor();
    _adsModule = CreateAdModule(adsNetworkConfig.adsModule);
    if (_adsModule)
        _adsModule->Init(*this, AndroidUnitId, IOSUnitId, adsNetworkConfig.extras);
    loadAdsTimer = adsConfig.checkLoadAdsInterval;
    // The interval before the first interstitial counts from here, as if one had just been shown.
    lastTimeShowInter = engine::Device().Now();
}

std::unique_ptr<IAdsModule> AdManager::CreateAdModule(AdsModuleType type)
{
    // Any other type leaves the module null, which is why the methods below test it before use.
    return type == AdsModuleType::PrimaryMediation ? std::make_unique<MediationModule>() : nullptr;
}

void AdManager::OnFirstFrame()
{
    // Faking again here overrides flags that were cleared between Init and the first frame.
    FakeAllInEditor();
    SetNextInterTime(false);
}

void AdManager::OnFrame()
{
    loadAdsTimer -= engine::Time().RealFrameTime();
    if (loadAdsTimer > 0)
        return;
    // The overshoot is dropped: with an interval of 5, a timer that reached -0.2 still starts
    // again at 5.
    loadAdsTimer = adsConfig.checkLoadAdsInterval;
    if (_adsModule)
        _adsModule->CheckLoadAds();
}

void AdManager::OnForeground()
{
    // The flag starts out true, so the first return shows nothing unless a closed advertisement
    // has cleared it before. Each later return either clears the flag or tries an app-open
    // advertisement, never both.
    if (isInterOrRewardShowing)
        isInterOrRewardShowing = false;
    else if (ShowAppOpenAds(kNoPlacement))
        lastTimePause = engine::Device().Now();
}

void AdManager::ShowInterstitialAds(std::string_view placement, bool ignoreInterval,
                                    const AdCallback& closeCallback)
{
    // ignoreInterval waives only the waiting time; the switch and the fake flag still apply.
    const bool passes =
        adsConfig.shouldShowInter && !isFakeInter && (ignoreInterval || HasInterIntervalPassed());
    // Once the module accepts, the callback is its to run. OnInterClosed later moves this time on
    // to the closing.
    if (passes && _adsModule && _adsModule->ShowInterAds(closeCallback, placement))
        lastTimeShowInter = engine::Device().Now();
    else
        closeCallback();
}

bool AdManager::ShowRewardedVideo(const AdCallback& closeRewardCallback, const AdCallback& skipRewardCallback,
                                  std::string_view placement)
{
    // The reward is granted without an advertisement. The platform is tested as well, so clearing
    // the flag through OnFake does not bring the module into play in the editor.
    if (IsInEditor() || isFakeReward) {
        closeRewardCallback();
        return true;
    }
    if (!_adsModule)
        engine::LogInfo("<color=cyan>The advertising module is missing</color>");
    else if (_adsModule->ShowRewardAds(closeRewardCallback, skipRewardCallback, placement) ||
             CheckShowInterWhenNoReward(closeRewardCallback, placement))
        return true;

    skipRewardCallback();
    return false;
}

bool AdManager::CheckShowInterWhenNoReward(const AdCallback& closeRewardCallback, std::string_view placement)
{
    if (!adsConfig.isShowInterWhenNoReward || !IsInterstitalAdsLoaded())
        return false;
    // Closing the interstitial earns the reward. The call goes straight to the module, so neither
    // the interstitial switch nor its interval holds it back.
    _adsModule->ShowInterAds(closeRewardCallback, placement);
    return true;
}

bool AdManager::ShowAppOpenAds(std::string_view placement, const AdCallback& closeCallback)
{
    // Only OnForeground sets lastTimePause, so app-open advertisements requested elsewhere do not
    // start this interval. With an interval of 30, a request 12 seconds after the last one is
    // refused.
    const bool isTooEarly = lastTimePause && SecondsSince(*lastTimePause) < adsConfig.appOpenAdsInterval;
    if (isTooEarly || !adsConfig.shouldShowAppOpen)
        return false;
    if (isFakeOpenApp) {
        closeCallback();
        return true;
    }
    if (_adsModule && _adsModule->ShowAppOpenAds(closeCallback, placement))
        return true;

    closeCallback();
    return false;
}

void AdManager::ShowBanner()
{
    if (_adsModule && !isFakeBanner && adsConfig.shouldShowBanner)
        _adsModule->ShowBanner();
}

void AdManager::HideBanner()
{
    // No switch is consulted, so a banner already on screen can be removed after banners are
    // turned off.
    if (_adsModule)
        _adsModule->HideBanner();
}

void AdManager::CheckShowBanner()
{
    if (_adsModule && adsConfig.shouldShowBanner)
        _adsModule->ShowBanner();
    else
        HideBanner();
}

void AdManager::UpdatePositionBanner()
{
    if (_adsModule)
        _adsModule->UpdatePositionBanner();
}

void AdManager::ShowMREC()
{
    if (_adsModule)
        _adsModule->ShowMREC();
}

void AdManager::HideMREC()
{
    if (_adsModule)
        _adsModule->HideMREC();
}

void AdManager::OnFake(bool fakeBanner, bool fakeInter, bool fakeOpenApp, bool fakeReward)
{
    isFakeBanner = fakeBanner;
    isFakeInter = fakeInter;
    isFakeOpenApp = fakeOpenApp;
    isFakeReward = fakeReward;
    // A banner stays on screen, so it has to be taken down; the other flags matter at the next
    // request. Clearing the banner flag does not bring it back.
    if (fakeBanner)
        HideBanner();
}

void AdManager::OnAdsRevPaid(const sdk::Impression& info, const std::string& _unitId, AdsType _adType)
{
    // One event object serves all reports, so every field is overwritten before it is raised.
    adsRevPaidEvent.info = info;
    adsRevPaidEvent.adUnitId = _unitId;
    adsRevPaidEvent.adsType = _adType;
    Core::Runtime::EventManager::EventManager::Instance().Raise(adsRevPaidEvent);
}

void AdManager::OnInterClosed()
{
    isInterOrRewardShowing = false;
    // Time spent watching does not count towards the next interval.
    lastTimeShowInter = engine::Device().Now();
    SetNextInterTime(false);
}

void AdManager::ResetAdsParameter()
{
    lastTimeShowInter = engine::Device().Now();
    // The after-reward interval stays in force until an interstitial closes.
    SetNextInterTime(true);
}

void AdManager::ShowOpenWhhenShowInter()
{
    if (adsConfig.isShowOpenWhenShowInter && adsConfig.shouldShowAppOpen)
        ShowAppOpenAds(kNoPlacement);
}

void AdManager::FakeAllInEditor()
{
    // Flags are only ever set here, so outside the editor the configured values stand.
    if (IsInEditor())
        isFakeBanner = isFakeInter = isFakeOpenApp = isFakeReward = true;
}

bool AdManager::HasInterIntervalPassed() const
{
    // The comparison is strict: with an interval of 30, exactly 30 seconds is still too early.
    return SecondsSince(lastTimeShowInter) > nextInterTime;
}

void AdManager::SetNextInterTime(bool isAfterReward)
{
    nextInterTime = isAfterReward ? adsConfig.interAfterRewardTime : adsConfig.interAdsIntervalTime;
}

} // namespace Zorvik::Ads
