/*
 * Returns a warning to the pool under its own type, and gives a line warning a random turn about
 * the y axis.
 */
#include "game/world/boss/WarningBase.h"

#include "engine/data/Fields.h"
#include "engine/math/RandomGenerator.h"
#include "game/flow/managers/GameManager.h"

void WarningBase::Describe(engine::Fields<WarningBase>& fields)
{
    fields.Required("_type", &WarningBase::_type);
}

void WarningBase::DestroyWarning()
{
    GameManager::Instance()->Pool->DestroyWarning(_type, Object());
}

void WarningLine::Describe(engine::Fields<WarningLine>& fields)
{
    fields.Base<WarningBase>();
    fields.Required("p_start", &WarningLine::p_start);
    fields.Required("p_end", &WarningLine::p_end);
}

void WarningLine::SetInfo()
{
    // A further half turn would only repeat the same orientations with the ends swapped.
    Object().SetAngles({0, engine::Random().Range(0, 180), 0});
}
