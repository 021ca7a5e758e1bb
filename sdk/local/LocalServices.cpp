/*
 * Builds the local services around one profile and one courier, then attaches them to the engine
 * by interface.
 */
#include "sdk/local/LocalServices.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"

namespace sdk {

LocalServices::LocalServices(engine::Engine& engine, const std::string& dataFolder,
                             const engine::DeviceProfile& device)
    : profile(engine::ReadValue<ServiceProfile>(device.services)), courier(engine),
      journal(dataFolder + "/analytics.jsonl"), mediation(engine, profile, courier)
{
    // The engine is given the members themselves, so this object has to outlive their use.
    engine.Attach<Mediation>(mediation);
    engine.Attach<AppServices>(appServices);
    engine.Attach<RemoteValues>(remoteValues);
    engine.Attach<Attribution>(journal);
    engine.Attach<StoreReview>(storeReview);
    engine.Attach<PhoneBridge>(phone);
}

} // namespace sdk
