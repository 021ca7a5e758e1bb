#pragma once

#include "engine/data/EnumNames.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
template <class T>
class Fields;
}

namespace Zorvik::Ads {

enum class AdsType : std::uint8_t { Banner, Interstitial, Rewarded, AppOpen, MREC };

constexpr engine::EnumNames<AdsType, 5> NamesOf(AdsType)
{
    using enum AdsType;
    return {{{"Banner", Banner},
             {"Interstitial", Interstitial},
             {"Rewarded", Rewarded},
             {"AppOpen", AppOpen},
             {"MREC", MREC}}};
}

/// The ad unit identifier of each format.
using UnitIds = std::map<AdsType, std::string>;

/// `SecondaryNetwork` stands for no module at all.
enum class AdsModuleType : std::uint8_t { PrimaryMediation, SecondaryNetwork };

enum class BannerPos {
    TopCenter,
    BottomCenter,
    TopLeft,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomRight,
    CustomPos,
};

/// Where the medium rectangle goes. A doubled "Center" is halfway from that edge to the middle.
enum class BannerExtraPos {
    TopCenter,
    BottomCenter,
    CenterLeft,
    CenterRigh,
    Centered,
    TopCenterCenter,
    BottomCenterCenter,
    CenterCenterLeft,
    CenterCenterRigh,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

/// The advertising policy. Intervals are seconds.
struct AdsConfig {
    bool isTestAds = false;
    float checkLoadAdsInterval = 0;
    bool shouldShowBanner = false;
    BannerPos bannerPos{};
    bool auto_size_banner = false;
    engine::Color bannerBackgroundColor{0, 0, 0, 0};
    bool shouldShowMREC = false;
    BannerExtraPos mrecExtraPos{};
    bool shouldShowAppOpen = false;
    float appOpenAdsInterval = 0;
    bool shouldShowInter = false;
    float interAdsIntervalTime = 0;
    float interAfterRewardTime = 0;
    bool isShowInterWhenNoReward = false;
    bool isShowOpenWhenShowInter = false;

    static void Describe(engine::Fields<AdsConfig>& fields);
};

/// Which module serves the advertisements.
struct AdsNetworkConfig {
    AdsModuleType adsModule{};
    std::vector<std::string> extras; ///< The first is the service's key, which must never be logged.

    static void Describe(engine::Fields<AdsNetworkConfig>& fields);
};

} // namespace Zorvik::Ads
