/*
 * Plays the life of advertisements, with one slot of state for each format. A load waits with the
 * courier and ends as the network and the profile decide. A full-screen format then takes the
 * screen, opens the card and gives the screen back when the card closes; a banner or medium
 * rectangle appears as soon as it is both wanted and loaded. The waiting steps capture this
 * object, so it must outlive them.
 */
#include "sdk/local/LocalMediation.h"

#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/canvas/UiImage.h"
#include "engine/device/Log.h"

#include <utility>

namespace sdk {
namespace {

using engine::Vec2;

/// The anchor as fractions of the screen, from the bottom left.
Vec2 PointOf(AdAnchor anchor)
{
    // The anchors are declared row by row from the top, three to a row, and this relies on that
    // order. BottomCenter is 7, so row 2 and column 1, which gives (0.5, 0).
    const int row = static_cast<int>(anchor) / 3;
    const int column = static_cast<int>(anchor) % 3;
    return Vec2(column, 2 - row) / 2.0f;
}

} // namespace

void LocalMediation::Initialize(engine::Callback<> onReady)
{
    courier.After(profile.adsStartDelay, [this, onReady] {
        // Earlier loads were only marked as loading, and the first start sets them going. A
        // repeated start only answers, or loads under way would end twice.
        if (!std::exchange(isInitialized, true))
            for (const auto& [name, format] : NamesOf(AdFormat{}))
                if (SlotOf(format).isLoading)
                    StartLoad(format);
        onReady();
    });
}

void LocalMediation::OpenDebugger()
{
    engine::LogInfo("{} has no debugger: the device profile says what each format will do", Name());
}

float LocalMediation::ScreenDensity() const
{
    return engine::Device().Density();
}

void LocalMediation::Load(AdFormat format, const std::string& unit)
{
    Slot& slot = SlotOf(format);
    // A busy or filled slot ignores the call, even for another unit.
    if (slot.isLoading || slot.isLoaded)
        return;
    slot.unit = unit;
    slot.isLoading = true;
    if (isInitialized)
        StartLoad(format);
}

void LocalMediation::StartLoad(AdFormat format)
{
    if (isVerbose)
        engine::LogInfo("{}: loading {}", Name(), SlotOf(format).unit);
    courier.After(profile.adLoadDelay, [this, format] { EndLoad(format); });
}

void LocalMediation::EndLoad(AdFormat format)
{
    Slot& slot = SlotOf(format);
    slot.isLoading = false;
    const bool isRefresh = slot.isLoaded; // Only a shown banner loads while it holds an advertisement.
    if (engine::Device().Reachability() == engine::Reachability::None) {
        slot.events.loadFailed(slot.unit, "No network");
    } else if (profile.Ad(format).outcome == AdOutcome::NoFill) {
        slot.events.loadFailed(slot.unit, "No fill");
    } else {
        slot.isLoaded = true;
        // Listeners hear of the load before the view can report an impression.
        slot.events.loaded();
        if (format == AdFormat::Banner || format == AdFormat::MediumRectangle)
            RefreshView(format, isRefresh);
        return;
    }
    // A banner keeps what it shows until a refresh succeeds.
    if (isRefresh)
        RefreshBannerLater();
    else if (format == AdFormat::Banner || format == AdFormat::MediumRectangle)
        courier.After(profile.adRefreshInterval, [this, format] { Load(format, SlotOf(format).unit); });
}

bool LocalMediation::IsReady(AdFormat format, const std::string& unit) const
{
    // While one advertisement holds the screen, no format is ready.
    return SlotOf(format).isLoaded && SlotOf(format).unit == unit && !isScreenTaken;
}

void LocalMediation::Show(AdFormat format, const std::string& unit, std::string_view placement)
{
    if (isVerbose)
        engine::LogInfo("{}: showing {} for {}", Name(), unit, placement);
    if (!IsReady(format, unit)) {
        courier.After(0, [this, format] { Events(format).displayFailed(); });
        return;
    }
    // The advertisement is spent and the screen taken here, not in the letter, so a second call in
    // the same frame fails.
    SlotOf(format).isLoaded = false;
    isScreenTaken = true;
    courier.After(0, [this, format] { Present(format); });
}

void LocalMediation::Present(AdFormat format)
{
    const AdProfile ad = profile.Ad(format);
    if (ad.outcome == AdOutcome::DisplayFailure) {
        // The load is used up even so; another showing needs a new one.
        isScreenTaken = false;
        Events(format).displayFailed();
        return;
    }
    card.Open(format, ad.countdown, [this, format](bool wasWatched) { OnCardClosed(format, wasWatched); });
    ReportImpression(format);
}

void LocalMediation::OnCardClosed(AdFormat format, bool wasWatched)
{
    // The screen is free before the events go out, so a listener already finds other loaded
    // formats ready. The reward comes before the hiding.
    isScreenTaken = false;
    if (format == AdFormat::Rewarded && wasWatched) {
        ++rewardedWatched;
        Events(format).rewardReceived();
    }
    Events(format).hidden();
}

void LocalMediation::CreateBanner(const std::string& unit, AdAnchor anchor)
{
    // Placing the panel first makes the layout known before anything has loaded.
    MoveBanner(unit, anchor);
    Load(AdFormat::Banner, unit);
}

void LocalMediation::SetBannerParameter(const std::string& unit, std::string_view name, std::string_view text)
{
    if (isVerbose)
        engine::LogInfo("{}: {} has {} = {}", Name(), unit, name, text);
}

void LocalMediation::SetBannerBackground(const std::string& /*unit*/, engine::Color color)
{
    banner.Part<engine::UiImage>("AdPanel").color = color;
}

void LocalMediation::MoveBanner(const std::string& /*unit*/, AdAnchor anchor)
{
    auto& panel = banner.Part<engine::RectTransform>("AdPanel");
    // With anchors and pivot at the same point, the panel lies flush with that edge or corner,
    // whatever its size.
    panel.SetAnchorMin(PointOf(anchor));
    panel.SetAnchorMax(PointOf(anchor));
    panel.SetPivot(PointOf(anchor));

    const engine::Rect pixels = engine::ScreenRectOf(panel.Object());
    // Pixels count from the bottom, the service's units from the top. On a screen 2400 pixels high
    // with density 3, a panel whose top is at 150 starts at (2400 - 150) / 3 = 750.
    const Vec2 corner = Vec2(pixels.min.x, engine::Device().ScreenSize().y - pixels.max.y) / ScreenDensity();
    bannerLayout = {corner, corner + pixels.Size() / ScreenDensity()};
}

void LocalMediation::CreateMediumRectangle(const std::string& unit, Vec2 corner)
{
    // The template is laid out in the service's units, from its top left corner.
    const float scale = ScreenDensity() / engine::PixelsPerCanvasUnit();
    auto& panel = mediumRectangle.Part<engine::RectTransform>("AdPanel");
    panel.Object().SetLocalScale(engine::Vec3(scale));
    // The canvas counts upwards, hence the minus. With density 3 and 2 pixels to a canvas unit the
    // scale is 1.5, and the corner (10, 20) lands at (15, -30).
    panel.SetAnchoredPosition({corner.x * scale, -corner.y * scale, 0});
    Load(AdFormat::MediumRectangle, unit);
}

void LocalMediation::SetVisible(AdFormat format, const std::string& /*unit*/, bool visible)
{
    // The wish is kept at once but the view follows in the next frame, so showing and hiding
    // within one frame leaves no impression.
    SlotOf(format).isWanted = visible;
    courier.After(0, [this, format] { RefreshView(format); });
}

void LocalMediation::RefreshView(AdFormat format, bool isNew)
{
    Placeholder& view = format == AdFormat::Banner ? banner : mediumRectangle;
    const Slot& slot = SlotOf(format);
    const bool shown =
        slot.isWanted && slot.isLoaded && profile.Ad(format).outcome != AdOutcome::DisplayFailure;
    // Only a change of visibility or a new advertisement goes on; repeated requests must not earn
    // revenue again.
    if (shown == view.IsShown() && !(shown && isNew))
        return;
    view.SetShown(shown);
    if (!shown)
        return;
    ReportImpression(format);
    if (format == AdFormat::Banner)
        RefreshBannerLater();
}

void LocalMediation::RefreshBannerLater()
{
    // Each plan takes the next number. If a banner is shown, hidden and shown again within the
    // interval, letter 1 finds the count at 2 and gives up, so a single chain of refreshes
    // remains.
    courier.After(profile.adRefreshInterval, [this, refresh = ++bannerRefreshes] {
        Slot& slot = SlotOf(AdFormat::Banner);
        if (refresh != bannerRefreshes || !banner.IsShown() || slot.isLoading)
            return;
        // Nobody sees a banner while the application is away, so the refresh waits.
        if (!engine.IsInForeground())
            return RefreshBannerLater();
        // Load would refuse, as the slot still holds the advertisement on show, so the refresh
        // marks the slot and starts by itself.
        slot.isLoading = true;
        StartLoad(AdFormat::Banner);
    });
}

void LocalMediation::ReportImpression(AdFormat format)
{
    Slot& slot = SlotOf(format);
    slot.events.displayed();
    slot.events.revenuePaid(slot.unit, {.networkName = "LocalNetwork",
                                        .adUnitId = slot.unit,
                                        .format = std::string(engine::NameOf(format)),
                                        .creativeId = "placeholder",
                                        .revenue = profile.Ad(format).revenue});
}

} // namespace sdk
