/*
 * Translates the configured positions into what the mediation service accepts. Banner positions
 * become one of its named anchors, while the medium rectangle gets a computed corner. That corner
 * is worked out in pixels, the unit of the screen size, and converted back to density-independent
 * units at the end.
 */
#include "services/ads/MediationModuleExtensions.h"

#include "engine/Engine.h"
#include "engine/device/Application.h"

namespace Zorvik::Ads::MediationModuleExtensions {
namespace {

using engine::Vec2;
using sdk::AdAnchor;

// `CustomPos` has no anchor of its own and falls to `otherwise`, as does a number outside the
// enum, which lets the two public functions differ only in their fallback.
AdAnchor AnchorOf(BannerPos pos, AdAnchor otherwise)
{
    switch (pos) {
    case BannerPos::TopCenter: return AdAnchor::TopCenter;
    case BannerPos::BottomCenter: return AdAnchor::BottomCenter;
    case BannerPos::TopLeft: return AdAnchor::TopLeft;
    case BannerPos::TopRight: return AdAnchor::TopRight;
    case BannerPos::Centered: return AdAnchor::Centered;
    case BannerPos::CenterLeft: return AdAnchor::CenterLeft;
    case BannerPos::CenterRight: return AdAnchor::CenterRight;
    case BannerPos::BottomLeft: return AdAnchor::BottomLeft;
    case BannerPos::BottomRight: return AdAnchor::BottomRight;
    default: return otherwise;
    }
}

// `far` is the corner that puts the rectangle against the right and bottom edges, and half of it
// centres the rectangle. The doubled "Center" cases move that centred rectangle by a quarter of
// the screen.
Vec2 CornerInPixels(BannerExtraPos pos, Vec2 screen, Vec2 size)
{
    const Vec2 far = screen - size;
    const Vec2 middle = far / 2.0f;
    const Vec2 quarter = screen / 4.0f;
    switch (pos) {
    case BannerExtraPos::TopCenter: return {middle.x, 0};
    case BannerExtraPos::BottomCenter: return {middle.x, far.y};
    case BannerExtraPos::CenterLeft: return {0, middle.y};
    case BannerExtraPos::CenterRigh: return {far.x, middle.y};
    case BannerExtraPos::Centered: return middle;
    case BannerExtraPos::TopCenterCenter: return {middle.x, middle.y - quarter.y};
    case BannerExtraPos::BottomCenterCenter: return {middle.x, middle.y + quarter.y};
    case BannerExtraPos::CenterCenterLeft: return {middle.x - quarter.x, middle.y};
    case BannerExtraPos::CenterCenterRigh: return {middle.x + quarter.x, middle.y};
    case BannerExtraPos::TopRight: return {far.x, 0};
    case BannerExtraPos::BottomLeft: return {0, far.y};
    case BannerExtraPos::BottomRight: return far;
    case BannerExtraPos::TopLeft:
    default: return {0, 0};
    }
}

} // namespace

AdAnchor GetBannerPosition(BannerPos pos)
{
    return AnchorOf(pos, AdAnchor::BottomCenter);
}

AdAnchor GetAdViewPosition(BannerPos pos)
{
    return AnchorOf(pos, AdAnchor::Centered);
}

// With a 1080 by 1920 screen at density 3, a 300 by 250 rectangle is 900 by 750 pixels. `far` is
// (180, 1170) and `middle` (90, 585), so TopCenterCenter gives (90, 585 - 480) = (90, 105) pixels,
// returned as (30, 35).
Vec2 GetPositionBannerExtra(BannerExtraPos pos, Vec2 size)
{
    const float density = engine::The<sdk::Mediation>().ScreenDensity();
    return CornerInPixels(pos, engine::Device().ScreenSize(), size * density) / density;
}

} // namespace Zorvik::Ads::MediationModuleExtensions
