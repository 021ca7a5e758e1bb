/*
 * Hooks the stage into the engine's effects phase, in which every listed emitter moves on first
 * and then every listed trail.
 */
#include "engine/graphics/Stage.h"

#include "engine/Engine.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/Trail.h"

namespace engine {

Stage::Stage(Engine& engine)
{
    engine.On(Phase::Effects, [this] { AdvanceEffects(); });
}

void Stage::AdvanceEffects()
{
    for (Particles* emitter : emitters)
        emitter->Advance();
    for (Trail* trail : trails)
        trail->Advance();
}

} // namespace engine
