/*
 * Steers the engine's follow rig by adding each frame's drag to its two axes. The camera type is
 * read from the game's config on the first frame; for any other type the rig and its collision are
 * switched off and the drag is ignored.
 */
#include "game/player/camera/Cinetouch.h"

#include "engine/data/Fields.h"
#include "engine/device/Clock.h"
#include "engine/graphics/FollowRig.h"
#include "game/flow/managers/GameManager.h"
#include "game/player/hud/TouchField.h"

namespace {

/// The horizontal axis counts degrees, while the vertical one only runs from 0 to 1.
constexpr float kHorizontalGain = 200;

} // namespace

void Cinetouch::Describe(engine::Fields<Cinetouch>& fields)
{
    fields.Required("cineCam", &Cinetouch::cineCam);
    fields.Required("cineCollider", &Cinetouch::cineCollider);
    fields.Required("touchField", &Cinetouch::touchField);
    fields.Optional("SenstivityX", &Cinetouch::SenstivityX);
    fields.Optional("SenstivityY", &Cinetouch::SenstivityY);
}

void Cinetouch::OnFirstFrame()
{
    _camType = GameManager::Instance()->GameConfig->CameraType;
    cineCam->SetEnabled(_camType == CamType::FollowRig);
    cineCollider->SetEnabled(_camType == CamType::FollowRig);
}

void Cinetouch::OnFrame()
{
    if (_camType != CamType::FollowRig)
        return;
    const engine::Vec2 drag = touchField->TouchDist * engine::Time().FrameTime();
    // With both sensitivities at 2, a drag of 5 pixels in a frame of 0.02 s adds 0.1 * 200 * 2 =
    // 40 degrees here and 0.1 * 2 = 0.2 below.
    cineCam->horizontalAxis += drag.x * kHorizontalGain * SenstivityX;
    cineCam->verticalAxis += drag.y * SenstivityY;
}
