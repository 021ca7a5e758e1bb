/*
 * Measures the distance to the character every frame and enables the light below 50 units; at
 * exactly 50 it is off.
 */
#include "game/world/scenery/LightDistance.h"

#include "engine/data/Fields.h"
#include "engine/graphics/Light.h"
#include "game/player/Character.h"
#include "game/player/Player.h"

namespace {

constexpr float kLitWithin = 50;

} // namespace

void LightDistance::Describe(engine::Fields<LightDistance>& fields)
{
    fields.Optional("light", &LightDistance::light);
}

void LightDistance::OnWake()
{
    // OnFrame uses the light without a check, so one must be configured or found here.
    if (!light)
        light = Object().Find<engine::Light>();
}

void LightDistance::OnFrame()
{
    distance = glm::distance(Position(), TheCharacter().Position());
    light->SetEnabled(distance < kLitWithin);
}
