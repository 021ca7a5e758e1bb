/*
 * Registers the service managers as components and the remote configuration data as an asset,
 * under the module name given first.
 */
#include "services/ServiceTypes.h"

#include "engine/data/TypeRegistry.h"
#include "services/AppReviewManager.h"
#include "services/NotificationManager.h"
#include "services/ads/AdManager.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "services/tracking/TrackingManager.h"

void RegisterServiceTypes(engine::TypeRegistry& types)
{
    types.BeginModule("services");
    // The registered names are strings of their own, so renaming a class does not change the name
    // it is registered under.
    types.AddComponent<Zorvik::Ads::AdManager>("AdManager");
    types.AddComponent<AppReviewManager>("AppReviewManager");
    types.AddComponent<NotificationManager>("NotificationManager");
    types.AddComponent<Zorvik::RemoteConfig::RemoteConfigManager>("RemoteConfigManager");
    types.AddComponent<Zorvik::Tracking::TrackingManager>("TrackingManager");
    types.AddAsset<Zorvik::RemoteConfig::RemoteConfigData>("RemoteConfigData", "remoteconfig");
}
