/*
 * Creates the configured trackers and forwards each static call to them. Consent is kept apart
 * from the manager and decides whether a call sees all trackers or an empty list. Screens and
 * changes of consent skip that filter.
 */
#include "services/tracking/TrackingManager.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/device/Log.h"
#include "services/tracking/AppServicesTracker.h"

namespace Zorvik::Tracking {
namespace {

/// Held by the engine, so that it can be withdrawn before the manager wakes.
struct Consent {
    bool isGiven = true;
};

} // namespace

constexpr engine::EnumNames<TrackerType, 2> NamesOf(TrackerType)
{
    return {
        {{"AppServices", TrackerType::AppServices}, {"SecondaryAnalytics", TrackerType::SecondaryAnalytics}}};
}

void TrackingManager::Describe(engine::Fields<TrackingManager>& fields)
{
    fields.Optional("trackerTypes", &TrackingManager::trackerTypes);
}

void TrackingManager::Init()
{
    engine::SetLogEnabled(true);
    // Room for the largest possible number. Types other than `AppServices` create no tracker, so
    // fewer may be added.
    trackers.reserve(trackerTypes.size());
    for (const TrackerType type : trackerTypes)
        if (type == TrackerType::AppServices)
            trackers.emplace_back(std::make_unique<AppServicesTracker>())->Init();
}

bool TrackingManager::CanCollectUserData()
{
    return engine::The<Consent>().isGiven;
}

// Works before the manager exists too: the consent is stored, and the loop then has no trackers to
// visit.
void TrackingManager::SetEnableUserDataCollected(bool isEnabled)
{
    engine::The<Consent>().isGiven = isEnabled;
    for (const auto& tracker : AllTrackers())
        tracker->SetCollectDataEnabled(isEnabled);
}

void TrackingManager::TrackScreen(std::string_view screen)
{
    for (const auto& tracker : AllTrackers())
        tracker->TrackScreen(screen);
}

void TrackingManager::TrackUserProperty(std::string_view propertyName, std::string_view propertyValue)
{
    // Without consent this range is empty, so the call does nothing.
    for (const auto& tracker : CollectingTrackers())
        tracker->TrackUserProperty(propertyName, propertyValue);
}

void TrackingManager::TrackLevelStart(int level)
{
    for (const auto& tracker : CollectingTrackers())
        tracker->TrackLevelStart(level);
}

void TrackingManager::TrackLevelCompleted(int level, int playTime)
{
    for (const auto& tracker : CollectingTrackers())
        tracker->TrackLevelCompleted(level, playTime);
}

void TrackingManager::TrackLevelFail(int level, int playTime)
{
    for (const auto& tracker : CollectingTrackers())
        tracker->TrackLevelFail(level, playTime);
}

// Gives a view into the manager's own vector, to be used at once and not kept. With no manager it
// is empty, which spares the callers a null check.
TrackingManager::Trackers TrackingManager::AllTrackers()
{
    return Instance() ? Trackers(Instance()->trackers) : Trackers();
}

} // namespace Zorvik::Tracking
