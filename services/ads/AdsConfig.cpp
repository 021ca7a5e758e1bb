/*
 * Ties the keys of the advertising settings to their members and gives the enum values their
 * spelling in data. AdManager holds both structures as fields: AdsNetworkConfig selects the module
 * that Init creates, and AdsConfig supplies the switches and intervals behind its decisions.
 */
#include "services/ads/AdsConfig.h"

#include "engine/data/Fields.h"

namespace Zorvik::Ads {

// Both names can be read, but AdManager creates a module only for PrimaryMediation; with
// SecondaryNetwork it runs without one.
constexpr engine::EnumNames<AdsModuleType, 2> NamesOf(AdsModuleType)
{
    using enum AdsModuleType;
    return {{{"PrimaryMediation", PrimaryMediation}, {"SecondaryNetwork", SecondaryNetwork}}};
}

constexpr engine::EnumNames<BannerPos, 10> NamesOf(BannerPos)
{
    using enum BannerPos;
    return {{{"TopCenter", TopCenter},
             {"BottomCenter", BottomCenter},
             {"TopLeft", TopLeft},
             {"TopRight", TopRight},
             {"Centered", Centered},
             {"CenterLeft", CenterLeft},
             {"CenterRight", CenterRight},
             {"BottomLeft", BottomLeft},
             {"BottomRight", BottomRight},
             {"CustomPos", CustomPos}}};
}

// These names are separate from those of BannerPos, even where the two agree.
constexpr engine::EnumNames<BannerExtraPos, 13> NamesOf(BannerExtraPos)
{
    using enum BannerExtraPos;
    // Data must use the exact spelling, including "CenterRigh" and "CenterCenterRigh". Changing a
    // string here would leave existing data with an unknown name.
    return {{{"TopCenter", TopCenter},
             {"BottomCenter", BottomCenter},
             {"CenterLeft", CenterLeft},
             {"CenterRigh", CenterRigh},
             {"Centered", Centered},
             {"TopCenterCenter", TopCenterCenter},
             {"BottomCenterCenter", BottomCenterCenter},
             {"CenterCenterLeft", CenterCenterLeft},
             {"CenterCenterRigh", CenterCenterRigh},
             {"TopLeft", TopLeft},
             {"TopRight", TopRight},
             {"BottomLeft", BottomLeft},
             {"BottomRight", BottomRight}}};
}

void AdsConfig::Describe(engine::Fields<AdsConfig>& fields)
{
    fields.Optional("isTestAds", &AdsConfig::isTestAds);
    // AdManager reloads its countdown from this value, so zero or less makes it check for loading
    // on every frame.
    fields.Optional("checkLoadAdsInterval", &AdsConfig::checkLoadAdsInterval);
    fields.Optional("shouldShowBanner", &AdsConfig::shouldShowBanner);
    fields.Optional("bannerPos", &AdsConfig::bannerPos);
    fields.Optional("auto_size_banner", &AdsConfig::auto_size_banner);
    fields.Optional("bannerBackgroundColor", &AdsConfig::bannerBackgroundColor);
    fields.Optional("shouldShowMREC", &AdsConfig::shouldShowMREC);
    fields.Optional("mrecExtraPos", &AdsConfig::mrecExtraPos);
    fields.Optional("shouldShowAppOpen", &AdsConfig::shouldShowAppOpen);
    // Measured from the last app-open advertisement shown on a return to the foreground; the first
    // has no wait.
    fields.Optional("appOpenAdsInterval", &AdsConfig::appOpenAdsInterval);
    fields.Optional("shouldShowInter", &AdsConfig::shouldShowInter);
    // Applies from the first frame and again after each closed interstitial.
    fields.Optional("interAdsIntervalTime", &AdsConfig::interAdsIntervalTime);
    // Takes the place of interAdsIntervalTime once ResetAdsParameter is called.
    fields.Optional("interAfterRewardTime", &AdsConfig::interAfterRewardTime);
    fields.Optional("isShowInterWhenNoReward", &AdsConfig::isShowInterWhenNoReward);
    // Has an effect only while shouldShowAppOpen is set too.
    fields.Optional("isShowOpenWhenShowInter", &AdsConfig::isShowOpenWhenShowInter);
}

void AdsNetworkConfig::Describe(engine::Fields<AdsNetworkConfig>& fields)
{
    fields.Optional("adsModule", &AdsNetworkConfig::adsModule);
    // AdManager hands these to the module's Init without looking at them.
    fields.Optional("extras", &AdsNetworkConfig::extras);
}

} // namespace Zorvik::Ads
