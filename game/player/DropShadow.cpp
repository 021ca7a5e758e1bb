/*
 * Casts a ray straight down after the frame's updates and moves the spot to where it hits.
 */
#include "game/player/DropShadow.h"

#include "engine/data/Fields.h"
#include "engine/physics/Physics.h"

void DropShadow::Describe(engine::Fields<DropShadow>& fields)
{
    fields.Required("spot", &DropShadow::spot);
    fields.Required("ground", &DropShadow::ground);
    fields.Required("range", &DropShadow::range);
}

void DropShadow::OnLateFrame()
{
    const auto hit = engine::CastRay(Position(), -engine::kUp, range, ground);
    // With no ground in range the spot is hidden and keeps its last position.
    spot->SetActive(hit.has_value());
    if (hit)
        spot->SetPosition(hit->point);
}
