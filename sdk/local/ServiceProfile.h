#pragma once

#include "sdk/AppServices.h"
#include "sdk/Mediation.h"
#include "sdk/RemoteValues.h"

namespace sdk {

enum class AdOutcome { Shown, NoFill, DisplayFailure };

enum class FetchOutcome { Success, Throttled, Failed, Invalid, Canceled, Pending, NeverEnds };

enum class ReviewOutcome { Success, RequestError, LaunchError };

constexpr engine::EnumNames<AdFormat, 5> NamesOf(AdFormat)
{
    using enum AdFormat;
    return {{{"Banner", Banner},
             {"Interstitial", Interstitial},
             {"Rewarded", Rewarded},
             {"AppOpen", AppOpen},
             {"MediumRectangle", MediumRectangle}}};
}

/// How the advertisements of one format behave.
struct AdProfile {
    AdOutcome outcome = AdOutcome::Shown;
    float countdown = 1; ///< Seconds, for a full-screen card.
    double revenue = 0.01;

    static void Describe(engine::Fields<AdProfile>& fields);
};

/// How the stand-ins behave: the `services` of the device profile, which explains each field. They read
/// it at every call, so it may be changed while the game runs.
struct ServiceProfile {
    float adsStartDelay = 0.1f;
    float adLoadDelay = 0.1f;
    float adRefreshInterval = 30;
    std::string country = "US";
    std::map<AdFormat, AdProfile> ads;

    float dependencyDelay = 0.05f;
    DependencyStatus dependencies = DependencyStatus::Available;

    float fetchDelay = 0.1f;
    FetchOutcome fetch = FetchOutcome::Success;
    RemoteValues::Table remoteValues;

    float reviewDelay = 0.1f;
    ReviewOutcome review = ReviewOutcome::Success;

    static void Describe(engine::Fields<ServiceProfile>& fields);

    AdProfile Ad(AdFormat format) const { return ads.contains(format) ? ads.at(format) : AdProfile(); }
};

} // namespace sdk
