/*
 * Runs one booster from the button press to its end. A press asks for a rewarded video, the reward
 * starts the countdown ring and raises BoosterEvent with true, and the ring's completed signal
 * raises it with false. PlayerBooster listens to that event and changes the character.
 */
#include "game/player/boosters/BtnBooster.h"

#include "core/events/EventManager.h"
#include "engine/data/Fields.h"
#include "game/flow/events/Analytics.h"
#include "game/flow/events/GameEvents.h"
#include "game/flow/managers/GameManager.h"
#include "game/player/boosters/TimeCD.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingManager.h"

void BtnBooster::Describe(engine::Fields<BtnBooster>& fields)
{
    fields.Required("BoosterType", &BtnBooster::BoosterType);
    fields.Required("timeCountDown", &BtnBooster::timeCountDown);
    fields.Operation("OnUse", &BtnBooster::OnUse);
}

void BtnBooster::OnWake()
{
    timeCountDown->completed.Add(*this, [this] { OnCompleted(); });
}

void BtnBooster::CheckBooster()
{
    // A press during a run is ignored, so no second video is offered until the ring completes.
    if (!use)
        AdManager::Instance()->ShowRewardedVideo({*this, [this] { OnRewarded(); }}, {}, Name());
}

void BtnBooster::OnRewarded()
{
    Start();
    TrackingManager::TrackEvent(AnalyticsEvent::use_booster, AnalyticsParameter::check_point,
                                std::to_string(Profile().checkPoint), AnalyticsParameter::booster_type,
                                Name());
}

void BtnBooster::RepleaceRevive()
{
    Start();
    TrackAtCheckPoint(AnalyticsEvent::revive, Profile().checkPoint);
}

void BtnBooster::SetInfo()
{
    use = false;
    // Reset fires completed even when no run is on, so the closing event goes out through
    // OnCompleted and need not be raised here.
    timeCountDown->Reset();
}

void BtnBooster::Start()
{
    use = true;
    EventManager::Instance().Raise(BoosterEvent(BoosterType, true));
    timeCountDown->SetInfo();
}

void BtnBooster::OnCompleted()
{
    use = false;
    EventManager::Instance().Raise(BoosterEvent(BoosterType, false));
}
