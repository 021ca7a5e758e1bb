/*
 * Describes a lamp's fields for loading, and keeps the lamp on the stage's roster from when it is
 * enabled until it is disabled. A range of 0 or less fails the check.
 */
#include "engine/graphics/Light.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/graphics/Stage.h"

namespace engine {

void Light::Describe(Fields<Light>& fields)
{
    fields.Optional("color", &Light::color);
    fields.Optional("intensity", &Light::intensity);
    fields.Optional("range", &Light::range);
    fields.Optional("flicker", &Light::flicker);
    fields.Check("range must be above 0", [](const Light& light) { return light.range > 0; });
}

void Light::OnEnabled()
{
    The<Stage>().lights.Add(*this);
}

void Light::OnDisabled()
{
    The<Stage>().lights.Remove(*this);
}

} // namespace engine
