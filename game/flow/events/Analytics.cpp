/*
 * Sends a checkpoint event to the tracking service, its number written as text.
 */
#include "game/flow/events/Analytics.h"

#include "game/Packages.h"
#include "services/tracking/TrackingManager.h"

void TrackAtCheckPoint(std::string_view name, int checkPoint)
{
    TrackingManager::TrackEvent(name, AnalyticsParameter::check_point, std::to_string(checkPoint));
}
