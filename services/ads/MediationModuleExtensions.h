#pragma once

#include "sdk/Mediation.h"
#include "services/ads/AdsConfig.h"

/// Turns our positions into the mediation service's.
namespace Zorvik::Ads::MediationModuleExtensions {

/// `CustomPos` is the bottom centre.
sdk::AdAnchor GetBannerPosition(BannerPos pos);

/// `CustomPos` is the middle of the screen.
sdk::AdAnchor GetAdViewPosition(BannerPos pos);

/// The top left corner of a rectangle of `size`, from the top left of the screen. Both are in
/// density-independent units.
engine::Vec2 GetPositionBannerExtra(BannerExtraPos pos, engine::Vec2 size);

} // namespace Zorvik::Ads::MediationModuleExtensions
