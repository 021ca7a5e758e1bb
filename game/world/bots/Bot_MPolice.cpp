/*
 * Wakes the guard's AI when his sensor fires and, on a replay event, stops him and puts him back
 * where he stood on his first frame.
 */
#include "game/world/bots/Bot_MPolice.h"

#include "core/events/EventManager.h"
#include "engine/data/Fields.h"
#include "engine/nav/NavAgent.h"
#include "game/flow/events/GameEvents.h"
#include "game/world/sensors/Sensor.h"

void Bot_MPolice::Describe(engine::Fields<Bot_MPolice>& fields)
{
    fields.Base<Bot>();
    fields.Required("_sensor", &Bot_MPolice::_sensor);
}

void Bot_MPolice::OnFirstFrame()
{
    pos_start = Position();
    _sensor->action.Add(*this, [this] { OnAction(); });
    EventManager::Instance().AddListener<ReplayEvent>({*this, &Bot_MPolice::Reset});
}

void Bot_MPolice::Reset(const ReplayEvent& /*e*/)
{
    navAgent->speed = 0;
    ResetAI();
    navAgent->SetDestination(pos_start);
    SetPosition(pos_start);
}

void Bot_MPolice::OnTickableDisabled()
{
    // Names the same object and method that OnFirstFrame registered, so that this listener is the
    // one taken off.
    EventManager::Instance().RemoveListener<ReplayEvent>({*this, &Bot_MPolice::Reset});
    Bot::OnTickableDisabled();
}
