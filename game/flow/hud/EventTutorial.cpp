/*
 * Declares the movement hint as an object that the data must supply.
 */
#include "game/flow/hud/EventTutorial.h"

#include "engine/data/Fields.h"

void EventTutorial::Describe(engine::Fields<EventTutorial>& fields)
{
    fields.Required("tutorialMove", &EventTutorial::tutorialMove);
}
