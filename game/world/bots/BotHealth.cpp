/*
 * Shows health as an image's fill, eased by a short tween, on a canvas that copies the camera's
 * rotation late in each frame. SetInfo has to run first, since it looks up the camera.
 */
#include "game/world/bots/BotHealth.h"

#include "engine/canvas/UiImage.h"
#include "engine/data/Fields.h"
#include "engine/graphics/Camera.h"

namespace {

constexpr float kSlideSeconds = 0.05f;

} // namespace

void BotHealth::Describe(engine::Fields<BotHealth>& fields)
{
    fields.Required("slide", &BotHealth::slide);
    fields.Required("canvas", &BotHealth::canvas);
}

void BotHealth::SetInfo()
{
    slide->SetFillAmount(1);
    Object().SetActive(true);
    canvas->SetActive(true);
    if (const auto camera = engine::MainCamera())
        cam = camera->Object();
}

void BotHealth::ChangeSlide(float value)
{
    if (value <= 0)
        canvas->SetActive(false);
    // A second hit within 0.05 seconds would otherwise leave two tweens pulling at the same fill.
    engine::KillTweens(*slide);
    engine::TweenFill(*slide, value, kSlideSeconds);
}

void BotHealth::OnLateFrame()
{
    if (cam)
        canvas->SetRotation(cam->Rotation());
}
