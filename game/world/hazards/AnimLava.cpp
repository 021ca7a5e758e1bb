/*
 * Scrolls the lava's texture along its second axis by half a repeat per second of game time.
 */
#include "game/world/hazards/AnimLava.h"

#include "engine/data/Fields.h"
#include "engine/device/Clock.h"
#include "engine/graphics/Material.h"

namespace tarnvault {

namespace {

constexpr double kRepeatsPerSecond = 0.5;

} // namespace

void AnimLava::Describe(engine::Fields<AnimLava>& fields)
{
    fields.Required("materialLava", &AnimLava::materialLava);
}

void AnimLava::OnFrame()
{
    // Derived from the total time, not summed frame by frame, so no error builds up: 3 s gives an
    // offset of 1.5.
    const auto flowed = static_cast<float>(engine::Time().GameTime() * kRepeatsPerSecond);
    materialLava->SetTextureOffset("_MainTex", {0, flowed});
}

} // namespace tarnvault
