/*
 * Maps the text of the device profile to the settings that steer the local services. The NamesOf
 * tables give the spelling of each outcome, and the Describe functions tie keys to members and set
 * the permitted ranges. LocalServices reads the profile once, and the services then consult the
 * same object on their calls.
 */
#include "sdk/local/ServiceProfile.h"

#include "engine/data/Fields.h"

namespace sdk {

// The count in the return type has to follow the list when an outcome is added.
constexpr engine::EnumNames<AdOutcome, 3> NamesOf(AdOutcome)
{
    using enum AdOutcome;
    return {{{"Shown", Shown}, {"NoFill", NoFill}, {"DisplayFailure", DisplayFailure}}};
}

constexpr engine::EnumNames<FetchOutcome, 7> NamesOf(FetchOutcome)
{
    using enum FetchOutcome;
    return {{{"Success", Success},
             {"Throttled", Throttled},
             {"Failed", Failed},
             {"Invalid", Invalid},
             {"Canceled", Canceled},
             {"Pending", Pending},
             {"NeverEnds", NeverEnds}}};
}

constexpr engine::EnumNames<ReviewOutcome, 3> NamesOf(ReviewOutcome)
{
    using enum ReviewOutcome;
    return {{{"Success", Success}, {"RequestError", RequestError}, {"LaunchError", LaunchError}}};
}

void AdProfile::Describe(engine::Fields<AdProfile>& fields)
{
    fields.Optional("outcome", &AdProfile::outcome);
    fields.Optional("countdown", &AdProfile::countdown);
    fields.Optional("revenue", &AdProfile::revenue);
    // Both ends are allowed: 0 and 3 pass, 3.5 does not.
    fields.Check("a countdown lasts from 0 to 3 seconds",
                 [](const AdProfile& ad) { return ad.countdown >= 0 && ad.countdown <= 3; });
}

void ServiceProfile::Describe(engine::Fields<ServiceProfile>& fields)
{
    fields.Optional("adsStartDelay", &ServiceProfile::adsStartDelay);
    fields.Optional("adLoadDelay", &ServiceProfile::adLoadDelay);
    fields.Optional("adRefreshInterval", &ServiceProfile::adRefreshInterval);
    fields.Optional("country", &ServiceProfile::country);
    // A format that is not listed here gets a default AdProfile from Ad: shown, a countdown of 1
    // second and a revenue of 0.01.
    fields.Optional("ads", &ServiceProfile::ads);
    fields.Optional("dependencyDelay", &ServiceProfile::dependencyDelay);
    fields.Optional("dependencies", &ServiceProfile::dependencies);
    fields.Optional("fetchDelay", &ServiceProfile::fetchDelay);
    fields.Optional("fetch", &ServiceProfile::fetch);
    fields.Optional("remoteValues", &ServiceProfile::remoteValues);
    fields.Optional("reviewDelay", &ServiceProfile::reviewDelay);
    fields.Optional("review", &ServiceProfile::review);
    // Zero is refused along with negative values. A later change through LocalServices::Profile is
    // a plain assignment and does not pass this check.
    fields.Check("a banner refreshes after more than 0 seconds",
                 [](const ServiceProfile& profile) { return profile.adRefreshInterval > 0; });
}

} // namespace sdk
