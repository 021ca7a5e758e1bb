#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Callback.h"

#include <string>
#include <string_view>

namespace sdk {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen, MediumRectangle };

enum class AdAnchor {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Centered,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// One paid showing of an advertisement.
struct Impression {
    std::string networkName;
    std::string adUnitId;
    std::string format;
    std::string creativeId;
    double revenue = 0; ///< US dollars.
};

/// What becomes of the advertisements of one format.
struct AdEvents {
    engine::Signal<> loaded;
    engine::Signal<const std::string& /*unit*/, const std::string& /*message*/> loadFailed;
    engine::Signal<> displayed;
    engine::Signal<> displayFailed;
    engine::Signal<> hidden;
    engine::Signal<> clicked;
    engine::Signal<> rewardReceived;
    engine::Signal<const std::string& /*unit*/, const Impression&> revenuePaid;
};

/// The advertising mediation service. Its callbacks come between frames, never inside the call that
/// caused them. Lengths are density-independent units, from the top left of the screen.
class Mediation {
public:
    virtual ~Mediation() = default;

    /// The fixed name under which the service reports revenue.
    virtual std::string Name() const = 0;

    virtual void SetKey(const std::string& key) = 0;
    virtual void EnableVerboseLogging() = 0;
    virtual void Initialize(engine::Callback<> onReady) = 0;
    virtual void OpenDebugger() = 0;

    /// The user's, known once the service is ready.
    virtual std::string CountryCode() const = 0;

    /// Pixels for each density-independent unit.
    virtual float ScreenDensity() const = 0;

    virtual AdEvents& Events(AdFormat format) = 0;

    /// These three are for the full-screen formats. Each load is good for one showing.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit, std::string_view placement) = 0;

    virtual void CreateBanner(const std::string& unit, AdAnchor anchor) = 0;
    virtual void SetBannerParameter(const std::string& unit, std::string_view name,
                                    std::string_view text) = 0;
    virtual void SetBannerBackground(const std::string& unit, engine::Color color) = 0;
    virtual void MoveBanner(const std::string& unit, AdAnchor anchor) = 0;
    virtual engine::Rect BannerLayout(const std::string& unit) const = 0;

    virtual void CreateMediumRectangle(const std::string& unit, engine::Vec2 corner) = 0;

    /// For the banner and the medium rectangle. One that is shown too early appears once it has loaded.
    virtual void SetVisible(AdFormat format, const std::string& unit, bool visible) = 0;
};

} // namespace sdk
