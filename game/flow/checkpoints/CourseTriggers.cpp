/*
 * Two triggers that respond only to the character. The finishing line fills in the win screen and
 * puts a copy of its effect at its own position, while BoxMap raises the checkpoint event with its
 * MapID and leaves the profile alone.
 */
#include "game/flow/checkpoints/CourseTriggers.h"

#include "core/events/EventManager.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"
#include "game/flow/events/GameEvents.h"
#include "game/flow/managers/UIManager.h"
#include "game/flow/screens/WinUi.h"
#include "game/player/Character.h"

void CheckPointWin::Describe(engine::Fields<CheckPointWin>& fields)
{
    fields.Required("effect", &CheckPointWin::effect);
}

void CheckPointWin::OnTriggerEntered(engine::Collider& other)
{
    if (!IsCharacter(other))
        return;
    UIManager::Instance()->WinUi->SetInfo();
    engine::Scenes().Clone(*effect, {.position = Position(), .rotation = engine::kNoRotation});
}

void BoxMap::Describe(engine::Fields<BoxMap>& fields)
{
    fields.Required("MapID", &BoxMap::MapID);
}

void BoxMap::OnTriggerEntered(engine::Collider& other)
{
    // No earlier visit is remembered, so each new entry raises the event again.
    if (IsCharacter(other))
        EventManager::Instance().Raise(CheckPointCompleteEvent(MapID));
}
