#pragma once

#include "sdk/local/AdCard.h"
#include "sdk/local/Courier.h"
#include "sdk/local/ServiceProfile.h"

namespace sdk {

/// A mediation service that shows placeholders, with one ad unit for each format. Loads asked for before it
/// is ready wait until it is, and nothing loads without a network. A banner or a medium rectangle whose load
/// failed tries again, and a shown banner takes a new advertisement, after the profile's refresh interval.
class LocalMediation final : public Mediation {
public:
    LocalMediation(engine::Engine& engine, const ServiceProfile& profile, Courier& courier)
        : engine(engine), profile(profile), courier(courier), card(engine)
    {
    }

    /// The full-screen card. Its close button is the object "AdClose".
    const AdCard& Card() const { return card; }

    /// How many rewarded advertisements were watched to the end.
    int RewardedWatched() const { return rewardedWatched; }

    std::string Name() const override { return "LocalMediation"; }
    void SetKey(const std::string& /*key*/) override {}
    void EnableVerboseLogging() override { isVerbose = true; }
    void Initialize(engine::Callback<> onReady) override;
    void OpenDebugger() override;
    std::string CountryCode() const override { return profile.country; }
    float ScreenDensity() const override;
    AdEvents& Events(AdFormat format) override { return SlotOf(format).events; }

    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit, std::string_view placement) override;

    void CreateBanner(const std::string& unit, AdAnchor anchor) override;
    void SetBannerParameter(const std::string& unit, std::string_view name, std::string_view text) override;
    void SetBannerBackground(const std::string& unit, engine::Color color) override;
    void MoveBanner(const std::string& unit, AdAnchor anchor) override;
    engine::Rect BannerLayout(const std::string& /*unit*/) const override { return bannerLayout; }
    void CreateMediumRectangle(const std::string& unit, engine::Vec2 corner) override;
    void SetVisible(AdFormat format, const std::string& unit, bool visible) override;

private:
    struct Slot {
        AdEvents events;
        std::string unit;
        bool isLoading = false;
        bool isLoaded = false;
        bool isWanted = false; ///< A banner or a medium rectangle that was asked to show.
    };

    Slot& SlotOf(AdFormat format) { return slots.at(static_cast<std::size_t>(format)); }
    const Slot& SlotOf(AdFormat format) const { return slots.at(static_cast<std::size_t>(format)); }

    void StartLoad(AdFormat format);
    void EndLoad(AdFormat format);
    void Present(AdFormat format);
    void OnCardClosed(AdFormat format, bool wasWatched);

    /// Shows or hides the placeholder as asked. `isNew` tells a shown one that it has a new advertisement.
    void RefreshView(AdFormat format, bool isNew = false);
    void RefreshBannerLater();
    void ReportImpression(AdFormat format);

    engine::Engine& engine;
    const ServiceProfile& profile;
    Courier& courier;
    std::array<Slot, NamesOf(AdFormat{}).size()> slots;
    AdCard card;
    Placeholder banner{"AdBanner"};
    Placeholder mediumRectangle{"AdRectangle"};
    engine::Rect bannerLayout;
    bool isVerbose = false;
    bool isInitialized = false;
    bool isScreenTaken = false; ///< From a show call to the end of its card.
    int rewardedWatched = 0;
    int bannerRefreshes = 0; ///< Counts the refreshes planned; only the latest one goes ahead.
};

} // namespace sdk
