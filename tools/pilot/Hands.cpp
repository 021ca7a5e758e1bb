/*
 * Turns wishes about running, looking and pressing into finger events on Input. Each job has a
 * finger number of its own, so steering, turning the camera, holding and tapping can overlap. Two
 * flags and the optional camera position record which fingers are down, so LetGo, LiftCamera and
 * LiftAll lift only what was pressed. A tap presses and lifts at once and leaves no such state.
 */
#include "tools/pilot/Hands.h"

#include "engine/Engine.h"
#include "engine/canvas/Joystick.h"
#include "engine/canvas/Screen.h"
#include "engine/device/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "game/flow/managers/RfHolder.h"
#include "game/player/Player.h"
#include "game/player/PlayerMove.h"
#include "game/player/camera/FollowPlayer.h"

using namespace engine;

namespace {

enum Finger { kStickFinger, kCameraFinger, kHoldingFinger, kTappingFinger };

// The camera finger keeps to a patch of the screen that holds no control, as shares of its size.
constexpr Vec2 kDragPatchCentre{0.55f, 0.55f};
// A share of the screen's height alone, so that the patch is a circle in pixels.
constexpr float kDragPatchRadius = 0.2f;

// The camera answers a frame late, so a larger share of the error would overshoot.
constexpr float kAimGain = 0.3f;
constexpr float kMostDegreesAFrame = 7;

Vec2 MiddleOf(SceneObject& control)
{
    return ScreenRectOf(control).Centre();
}

} // namespace

bool Hands::CanReach(SceneObject& control)
{
    const Ref<SceneObject> target =
        control.IsActive() ? PointerTargetAt(MiddleOf(control)) : Ref<SceneObject>();
    // The target may be a child of the control, such as a label on a button, and still count.
    return target && target->IsWithin(control);
}

void Hands::Tap(SceneObject& control)
{
    The<Input>().PressFinger(kTappingFinger, MiddleOf(control));
    The<Input>().LiftFinger(kTappingFinger);
}

void Hands::Hold(SceneObject& control)
{
    if (!std::exchange(isOnButton, true))
        The<Input>().PressFinger(kHoldingFinger, MiddleOf(control));
}

void Hands::LetGo()
{
    if (std::exchange(isOnButton, false))
        The<Input>().LiftFinger(kHoldingFinger);
}

void Hands::Steer(Vec3 direction)
{
    auto& input = The<Input>();
    const Joystick& stick = *RfHolder::Instance()->player->Joystick;
    const Vec2 home = stick.HomeOnScreen();
    if (!stick.IsHeld()) {
        // The stick can lose its hold while the finger still counts as down, so that finger is
        // lifted before it presses again.
        if (std::exchange(isOnStick, true))
            input.LiftFinger(kStickFinger);
        input.PressFinger(kStickFinger, home);
    }

    const Vec3 ahead = PlayerMove::Ahead(MainCamera()->Object().Rotation());
    const Vec2 tilt(glm::dot(direction, glm::cross(kUp, ahead)), glm::dot(direction, ahead));
    // Only a tilt longer than 1 is shortened: (3, 4) becomes (0.6, 0.8), while (0.3, 0.4) stays
    // and pushes the stick half of its reach.
    input.MoveFinger(kStickFinger, home + tilt / std::max(glm::length(tilt), 1.0f) * stick.ReachOnScreen());
}

Vec3 Hands::Aim(Vec3 direction)
{
    // Each axis is limited by itself: an error of 10 degrees turns the camera by 3, one of 40 by 7
    // instead of 12. Dividing by the camera's speed makes pixels of degrees.
    Drag(glm::clamp(TurnTowards(direction) * kAimGain, -kMostDegreesAFrame, kMostDegreesAFrame) /
         FollowPlayer::Instance()->speedRotate);
    return direction;
}

Vec2 Hands::TurnTowards(Vec3 direction)
{
    const Vec3 error = ToEuler(RotationFacing(direction)) - MainCamera()->Object().Angles();
    return {SignedAngle(error.y), -SignedAngle(error.x)};
}

void Hands::Drag(Vec2 pixels)
{
    auto& input = The<Input>();
    const Vec2 screen = Device().ScreenSize();
    const Vec2 centre = kDragPatchCentre * screen;
    if (!onCamera) {
        onCamera = centre;
        input.PressFinger(kCameraFinger, centre);
    } else if (glm::distance(*onCamera, centre) > kDragPatchRadius * screen.y) {
        // The pixels of this call are dropped, as are those of the next, which only presses at the
        // centre again. On a screen of 1280 by 720 that happens beyond 144 pixels from (704, 396).
        onCamera.reset();
        input.LiftFinger(kCameraFinger);
    } else {
        input.MoveFinger(kCameraFinger, *onCamera += pixels);
    }
}

void Hands::LiftCamera()
{
    if (std::exchange(onCamera, std::nullopt))
        The<Input>().LiftFinger(kCameraFinger);
}

void Hands::LiftAll()
{
    LetGo();
    if (std::exchange(isOnStick, false))
        The<Input>().LiftFinger(kStickFinger);
    LiftCamera();
}
