#pragma once

#include "sdk/local/LocalAppServices.h"
#include "sdk/local/LocalMediation.h"
#include "sdk/local/LocalPhone.h"
#include "sdk/local/LocalRemoteValues.h"
#include "sdk/local/LocalStoreReview.h"

namespace sdk {

/// A stand-in for every outside service, each attached to the engine under its interface. Nothing leaves
/// the machine. Let the engine own it: `engine.Make<LocalServices>(engine, dataFolder, profile)`.
class LocalServices {
public:
    /// Analytics go to `analytics.jsonl` in `dataFolder`. Throws `DataError` on a bad profile.
    LocalServices(engine::Engine& engine, const std::string& dataFolder, const engine::DeviceProfile& device);

    /// Changes take effect with the next call to a service.
    ServiceProfile& Profile() { return profile; }

    const LocalMediation& Ads() const { return mediation; }

private:
    ServiceProfile profile;
    Courier courier;
    Journal journal;
    LocalMediation mediation;
    LocalAppServices appServices{profile, courier, journal};
    LocalRemoteValues remoteValues{profile, courier};
    LocalStoreReview storeReview{profile, courier};
    LocalPhone phone;
};

} // namespace sdk
