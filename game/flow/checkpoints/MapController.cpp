/*
 * Switches zones on and off by checkpoint number. The first frame starts from the saved number,
 * and after that each CheckPointCompleteEvent brings the next, whether a completed checkpoint or a
 * BoxMap raised it.
 */
#include "game/flow/checkpoints/MapController.h"

#include "core/events/EventManager.h"
#include "engine/data/Fields.h"
#include "game/flow/events/GameEvents.h"
#include "game/flow/managers/GameManager.h"

void MapInfo::Describe(engine::Fields<MapInfo>& fields)
{
    fields.Required("start_point", &MapInfo::start_point);
    fields.Required("end_point", &MapInfo::end_point);
    fields.Required("zone", &MapInfo::zone);
}

void MapController::Describe(engine::Fields<MapController>& fields)
{
    fields.Optional("zones", &MapController::zones);
}

void MapController::OnFirstFrame()
{
    EventManager::Instance().AddListener<CheckPointCompleteEvent>({*this, &MapController::OnMap});
    LoadMap(Profile().checkPoint);
    GameManager::Instance()->GameConfig->ChangeSkyNight();
}

void MapController::OnDisabled()
{
    EventManager::Instance().RemoveListener<CheckPointCompleteEvent>({*this, &MapController::OnMap});
}

void MapController::OnMap(const CheckPointCompleteEvent& e)
{
    LoadMap(e.checkpoint);
}

void MapController::LoadMap(int checkPoint)
{
    // Ranges that share an end do not overlap: with 0 to 3 and 3 to 6, checkpoint 3 shows only the
    // second zone. Equal ends leave a zone inactive throughout.
    for (const MapInfo& info : zones)
        info.zone->SetActive(info.start_point <= checkPoint && checkPoint < info.end_point);
}
