/*
 * Makes a stair give way under the character. A touch fades the meshes, then drops the stair, and
 * `Reset` fades them back in at the place recorded on the first frame.
 */
#include "game/world/sensors/EnemaStair.h"

#include "engine/data/Fields.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"
#include "game/player/Character.h"

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kDropSeconds = 0.5f;
constexpr float kDropDepth = 2;
constexpr float kReappearSeconds = 1;

} // namespace

void EnemaStair::Describe(engine::Fields<EnemaStair>& fields)
{
    fields.Optional("_meshRenderers", &EnemaStair::_meshRenderers);
    fields.Required("_collider", &EnemaStair::_collider);
}

void EnemaStair::OnFirstFrame()
{
    pos_start = Object().LocalPosition();
}

void EnemaStair::OnTriggerEntered(engine::Collider& other)
{
    if (!IsCharacter(other))
        return;

    for (const auto& mesh : _meshRenderers)
        engine::TweenAlpha(mesh->OwnMaterial(), 0, kFadeSeconds)
            .WithEase(engine::Ease::Linear)
            .OnComplete(*this, [this] { _collider->SetEnabled(false); });

    const float below = Object().LocalPosition().y - kDropDepth;
    // The delay equals the fade, so the stair is unseen before it moves: from a height of 3 it
    // starts down after 0.5 seconds and reaches 1 after one second.
    engine::TweenLocalPosition(Object(), engine::Axis::Y, below, kDropSeconds).WithDelay(kFadeSeconds);
}

void EnemaStair::Reset()
{
    for (const auto& mesh : _meshRenderers)
        engine::TweenAlpha(mesh->OwnMaterial(), 1, kReappearSeconds);
    _collider->SetEnabled(true);
    Object().SetLocalPosition(pos_start);
}
