#pragma once

#include "engine/scene/Callback.h"
#include "services/ads/AdsConfig.h"

namespace Zorvik::Ads {

class AdManager;

/// Written `{*this, [this] { ... }}`. It is skipped when it is empty or its owner has been destroyed.
using AdCallback = engine::Callback<>;

/// What the advertising manager needs of an advertising service. The show calls say whether they showed
/// anything, and keep their callbacks only if they did.
class IAdsModule {
public:
    virtual ~IAdsModule() = default;

    virtual void Init(AdManager& adManger, const UnitIds& androidUnitIds, const UnitIds& iosUnitIds,
                      const std::vector<std::string>& others) = 0;
    virtual bool IsInterstitalAdsLoaded() const = 0;
    virtual bool ShowInterAds(const AdCallback& onInterClosed, std::string_view placement) = 0;
    virtual void InitializeBannerAds() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void UpdatePositionBanner() = 0;
    virtual void UpdateAdaptiveBanner() = 0;
    virtual bool IsRewardAdsLoaded() const = 0;
    virtual bool ShowRewardAds(const AdCallback& onRewardClose, const AdCallback& onRewardAdSkip,
                               std::string_view placement) = 0;
    virtual void CheckLoadAds() = 0;
    virtual bool IsAppOpenAdsLoaded() const = 0;
    virtual bool ShowAppOpenAds(const AdCallback& onAppOpenClose, std::string_view placement) = 0;
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;
};

} // namespace Zorvik::Ads
