#pragma once

#include "engine/anim/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "game/player/PlayerAnimator.h"
#include "tests/game/GameTest.h"
#include "tests/game/Heard.h"

#include <fmt/core.h>

/// The game, with short ways to steer and watch the character.
class PlayerTest : public GameTest {
protected:
    static engine::Vec3 Feet() { return Character().Position(); }
    static std::string_view Pose() { return Character().playerAnimator->animator->StateName(); }
    static engine::SceneObject& View() { return engine::MainCamera()->Object(); }
    static engine::Input& Fingers() { return engine::The<engine::Input>(); }

    static void PressJump()
    {
        Hands::Tap(Named("JumpButton"));
        RunFrames(1);
    }

    /// Leaves the finger on the stick.
    void Push(engine::Vec3 direction, float seconds)
    {
        hands.Steer(direction);
        RunFor(seconds);
    }

    /// How high the feet get in the next `seconds`.
    static float PeakWithin(float seconds)
    {
        float peak = Feet().y;
        for (float time = 0; time < seconds; time += kFrame) {
            RunFrames(1);
            peak = std::max(peak, Feet().y);
        }
        return peak;
    }

    /// One swipe over the touch field, in a single frame. Positive y is up the screen.
    static void Swipe(engine::Vec2 pixels)
    {
        constexpr engine::Input::Finger kFinger = 10;
        constexpr engine::Vec2 kStart{760, 400};
        Fingers().PressFinger(kFinger, kStart);
        RunFrames(1);
        Fingers().MoveFinger(kFinger, kStart + pixels);
        RunFrames(1);
        Fingers().LiftFinger(kFinger);
        RunFrames(10);
    }
};
