/*
 * Scales its object by a share between 0 and 1 that moves a little each frame: down while the
 * object is in the way, up otherwise. Being in the way means standing close to the character
 * across the ground, or covering the character on the main camera's screen.
 */
#include "game/world/scenery/ClearOfCharacter.h"

#include "engine/data/Fields.h"
#include "engine/device/Application.h"
#include "engine/device/Clock.h"
#include "engine/graphics/Camera.h"
#include "game/player/Character.h"
#include "game/player/Player.h"

namespace {

constexpr float kNearerThanLevel = 2.5f;     // Across the ground, from the character.
constexpr float kNearerThanOnScreen = 0.22f; // Of the screen's height, from the character's middle.
constexpr float kMiddleOfCharacter = 0.9f;
constexpr float kChangesPerSecond = 4;

} // namespace

void ClearOfCharacter::Describe(engine::Fields<ClearOfCharacter>&) {}

void ClearOfCharacter::OnWake()
{
    fullSize = Object().LocalScale();
}

void ClearOfCharacter::OnFrame()
{
    // At 4 per second, a frame of 0.05 seconds moves the share by 0.2, so a full change takes a
    // quarter of a second.
    const float step = kChangesPerSecond * engine::Time().RealFrameTime();
    share = std::clamp(share + (IsInTheWay() ? -step : step), 0.0f, 1.0f);
    Object().SetLocalScale(fullSize * share);
}

bool ClearOfCharacter::IsInTheWay() const
{
    const engine::Vec3 character = TheCharacter().Position() + engine::kUp * kMiddleOfCharacter;
    if (glm::length(engine::Flat(Position() - character)) < kNearerThanLevel)
        return true;
    const engine::Ref<engine::Camera> camera = engine::MainCamera();
    if (!camera)
        return false;
    const engine::Vec3 arrow = camera->WorldToScreen(Position());
    const engine::Vec3 body = camera->WorldToScreen(character);
    const float apart = glm::length(engine::Vec2(arrow) - engine::Vec2(body));
    // Here z is the depth: the object counts only when it is in front of the camera and nearer to
    // it than the character. On a screen 1000 high, the two must also be less than 220 apart.
    return arrow.z > 0 && arrow.z < body.z && apart < kNearerThanOnScreen * engine::Device().ScreenSize().y;
}
