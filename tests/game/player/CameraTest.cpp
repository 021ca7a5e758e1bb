/*
 * Checks how the view follows the character, turns with a drag, keeps out of solid things and
 * fades what stands in its way. Most tests build a small room in Play's scene text, drive the
 * camera by swipes or pushes, let frames pass and then measure the view's pitch, yaw and distance
 * or the fade of meshes. Frame times are varied on purpose, because both the turn and the glide
 * must come out the same at any rate. A swipe is in pixels, and the rig's speedRotate turns it
 * into degrees.
 */
#include "engine/canvas/Canvas.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/player/camera/ClearSight.h"
#include "game/player/camera/FollowPlayer.h"
#include "game/player/hud/TouchField.h"
#include "tests/game/player/PlayerTest.h"

#include <algorithm>

using namespace engine;

namespace {

class Cameras : public PlayerTest {
protected:
    // Signed, so that a view tilted slightly above level reads as -10 rather than 350 and can be
    // compared with a tolerance.
    static float Pitch() { return SignedAngle(View().Angles().x); }
    static float Yaw() { return SignedAngle(View().Angles().y); }
    // Measured to the point the camera looks at, not to the character's feet.
    static float Distance() { return glm::distance(View().Position(), Character().pointLookAt->Position()); }

    void PlayWith(std::string_view cameraType, const std::string& room = "[]")
    {
        // The configuration has to be written before Play starts the game with it. The doubled
        // braces come out of the format as single ones.
        assets.Write("config/game.yaml",
                     fmt::format("Game Config: {{CameraType: {}, skyNight: NightSky}}", cameraType));
        Play(room);
    }
};

TEST_F(Cameras, BothTypesFollowTheCharacterAndTurnWithTheDrag)
{
    for (const char* type : {"Manual", "FollowRig"}) {
        SCOPED_TRACE(type);
        PlayWith(type);
        EXPECT_NEAR(Pitch(), 25, 1);
        // 100 pixels give 16 degrees, or about 0.16 a pixel; the upward swipe below lowers the
        // pitch at a like rate.
        Swipe({100, 0});
        EXPECT_NEAR(Yaw(), 16, 1) << "at 60 frames a second";
        Swipe({0, 100});
        EXPECT_NEAR(Pitch(), 8, 3);

        Push(kRight, 1);
        const Vec3 toTarget = Character().pointLookAt->Position() - View().Position();
        EXPECT_TRUE(IsNear(Normalized(toTarget), View().Forward()));
        EXPECT_NEAR(Distance(), 6, 0.5f);
    }
}

TEST_F(Cameras, NoFlickThrowsThePitchPastALimitOrTurnsTheViewAbout)
{
    Play();
    FollowPlayer& rig = *FollowPlayer::Instance();
    // At about 0.16 degrees a pixel, 700 pixels ask for 112 degrees. Without the limit that could
    // carry the view past straight down, where the yaw would jump by half a turn.
    for (const auto& [flick, limit] : {std::pair{310.0f, rig.minY}, std::pair{-700.0f, rig.maxY}}) {
        Swipe({0, flick});
        EXPECT_NEAR(rig.Object().Angles().x, limit, 0.1f);
        EXPECT_NEAR(Yaw(), 0, 0.1f);
    }

    rig.minY = -20;
    rig.ResetCam({});
    // Dividing by speedRotate makes this a swipe of 55 degrees at any speed. It ends at -10, which
    // the angles report as 350; a limit applied to the raw 350 would wrongly pull it back.
    Swipe({0, 55 / rig.speedRotate});
    EXPECT_NEAR(rig.Object().Angles().x, 350, 0.1f) << "above level, but within the limits";
}

TEST_F(Cameras, TheLensStaysClearOfWallsFencesShapesAndFloorWithAnyWeapon)
{
    // A wall behind, an unseen fence in front, and to the right a shape that has no collider of its own.
    Play("- {template: Block, at: [0, 6, -2.5], size: [60, 12, 1]}\n"
         "- {template: Fence, at: [0, 6, 2.5], size: [60, 12, 1]}\n"
         "- {name: Hedge, at: [2.5, 6, 0], size: [1, 12, 4], Mesh: {}}");
    // The wall's near face is at z -2, so the lens cannot keep its usual distance of 6.
    EXPECT_LT(Distance(), 2.2f);
    // The sphere test, as wide as the near plane is far, finds colliders on layers 0 and 10. The
    // hedge has none of its own, so the lens is compared with its half size, 0.5 by 6 by 2,
    // instead.
    const auto isInAnyOfThem = [] {
        const Vec3 lens = View().Position();
        return AnyInSphere(lens, MainCamera()->nearClip, LayerMask{1U | 1U << 10}) ||
               glm::all(glm::lessThan(glm::abs(lens - Named("Hedge").Position()), Vec3(0.5f, 6, 2)));
    };
    for (const WeaponType weapon : {WeaponType::None, WeaponType::BazookaRoket, WeaponType::Robot}) {
        Wield(weapon);
        for (const float tilt : {400.0f, -200.0f, -400.0f}) {
            // Twenty swipes of 90 pixels turn the view by about 288 degrees in steps of 14.4, so
            // the lens is tested at many angles to each obstacle. The tilt goes in with the first
            // swipe only.
            for (int turn = 0; turn < 20; ++turn) {
                Swipe({90, turn == 0 ? tilt : 0});
                ASSERT_FALSE(isInAnyOfThem())
                    << NameOf(weapon) << " at pitch " << Pitch() << ", yaw " << Yaw();
            }
        }
    }

    // Half a turn brings the lens to the side of the fence, whose near face is at z 2.
    FollowPlayer::Instance()->ResetCam({0, 180, 0});
    RunFor(0.3f);
    EXPECT_LT(Distance(), 2.5f) << "the fence stops it";

    Wield(WeaponType::None);
    Push(kRight, 1.5f);
    // The hedge fills x 2 to 3, so getting past 4 means the character ran through the place where
    // the camera is stopped.
    EXPECT_GT(Feet().x, 4) << "what stops the camera stops nothing else";
}

TEST_F(Cameras, ASolidShapeGetsAStopUnlessItsOwnColliderABodyATrapOrTheBoxesAboveItKeepTheLensOut)
{
    // A shape inside its parent's box needs no stop. In the crate's units the box reaches 0.5:
    // Inside reaches 0.25, but Sticking 0.4 + 0.25 = 0.65, so it gets one. The turned box is
    // judged along its own axes: Along reaches 0.45, Across 0.3 + 0.45 = 0.75. Board lies within
    // the crate two levels up and is covered too. Cage is a mere trigger and holds nothing back,
    // so Caged needs a stop.
    Play(R"(
- name: Fixture
  at: [0, 0, 40]
  children:
    - {name: Hedge, at: [0, 1, 0], size: [1, 2, 4], Mesh: {}}
    - name: Crate
      at: [4, 1, 0]
      size: 2
      BoxCollider: {}
      children:
        - {name: Inside, size: 0.5, Mesh: {}}
        - {name: Sticking, at: [0.4, 0, 0], size: 0.5, Mesh: {}}
        - {name: Shelf, at: [0, 0.2, 0], children: [{name: Board, size: [0.8, 0.2, 0.8], Mesh: {}}]}
    - name: Turned
      at: [8, 1, 0]
      turn: [0, 45, 0]
      size: [4, 1, 1]
      BoxCollider: {}
      children:
        - {name: Along, size: 0.9, Mesh: {}}
        - {name: Across, at: [0.3, 0, 0], size: 0.9, Mesh: {}}
    - {name: Cage, at: [12, 1, 0], size: 2, BoxCollider: {isTrigger: true}, children: [{name: Caged, size: 0.5, Mesh: {}}]}
    - {name: Blade, tag: Trap, at: [14, 1, 0], size: 2, BoxCollider: {isTrigger: true}, Mesh: {}, children: [{name: Edge, Mesh: {}}]}
    - {name: Post, at: [16, 1, 0], Mesh: {}, BoxCollider: {}}
    - name: Cart
      at: [20, 1, 0]
      RigidBody: {hasGravity: false}
      BoxCollider: {}
      children: [{name: Load, at: [0, 0, 2], Mesh: {}, children: [{name: Deeper, at: [0, 0, 2], Mesh: {}}]}]
    - {name: Rod, at: [24, 1, 0], size: [0.1, 0.1, 3], Mesh: {}}
    - {name: Sheet, at: [28, 1, 0], size: 2, Mesh: {shape: quad}}
    - {name: Glass, at: [32, 1, 0], size: 2, Mesh: {color: "#ffffff80"}}
    - {name: Stored, at: [36, 1, 0], size: 2, active: false, Mesh: {}}
    - {name: Last, at: [40, 1, 0], size: [2, 1, 1], Mesh: {}}
)");
    // A stop is a box on the shape itself, on a layer other than the shape's.
    std::vector<const BoxCollider*> stops;
    // Among::All is needed for Stored, which is switched off but must have its stop ready.
    for (const Ref<BoxCollider>& box : Scenes().FindAll<BoxCollider>(Among::All))
        if (box->Layer() != box->Object().Layer() && box->Object().IsWithin(Named("Fixture")))
            stops.push_back(box.Get());
    // Sorting by id gives the order in which the stops were made, whatever order the search
    // returns.
    std::ranges::sort(stops, {}, [](const BoxCollider* box) { return box->Id(); });

    std::vector<std::string> shapes;
    for (const BoxCollider* stop : stops)
        shapes.push_back(stop->Object().Name());
    // Absent are the trap and its edge, the post with its own collider, all that hangs on the
    // cart's body, the thin rod, the flat sheet and the half-clear glass.
    EXPECT_EQ(shapes, (std::vector<std::string>{"Hedge", "Sticking", "Across", "Caged", "Stored", "Last"}))
        << "made in the scene's order";
    ASSERT_FALSE(stops.empty());
    // The size is in the hedge's own scale of 1 by 2 by 4, with 0.08 added on both sides: 1.16 /
    // 1, 2.16 / 2 and 4.16 / 4.
    EXPECT_TRUE(IsNear(stops[0]->size, {1.16f, 1.08f, 1.04f})) << "a margin of 0.08 about the hedge";
}

TEST_F(Cameras, WhatStandsBetweenTheLensAndTheCharacterFadesForAWhile)
{
    // Too thin for the camera to stop at, and words in the world, which no board of their own need hide.
    Play("- {name: Pole, at: [0, 2, -1.5], size: [0.12, 4, 0.12], Mesh: {}}\n"
         "- {name: Rug, at: [0, 0.02, 0], size: [3, 0.04, 3], Mesh: {}}\n"
         "- {name: Words, at: [0, 2.2, -2.5], size: 0.01, Canvas: {inWorld: true}, RectTransform: {size: "
         "[120, "
         "80]}}");
    const Mesh& pole = Named<Mesh>("Pole");
    const Canvas& words = Named<Canvas>("Words");
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(pole.fade, Named<ClearSight>("CameraRig").fadedTo);
    EXPECT_FLOAT_EQ(words.fade, Named<ClearSight>("CameraRig").fadedTo);

    // About 80 degrees of turn takes the pole and the words out of the line of sight, and both
    // must become whole again.
    Swipe({500, 0});
    RunFor(0.2f);
    EXPECT_EQ(pole.fade, 1);
    EXPECT_EQ(words.fade, 1);
    EXPECT_EQ(Named<Mesh>("Rug").fade, 1) << "the floor underfoot is not in the way";

    // Off the way to the character, but so close before the lens that it would fill the view.
    SceneObject& board = Scenes().Create("Board");
    // The board stands 0.4 to the side at 0.8 ahead, some 27 degrees off the middle. It is also
    // made during play, so objects added later have to be noticed.
    board.SetPosition(View().Position() + View().Forward() * 0.8f + View().Right() * 0.4f);
    board.SetLocalScale({0.3f, 0.3f, 0.05f});
    const Mesh& boardMesh = board.Add<Mesh>();
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(boardMesh.fade, Named<ClearSight>("CameraRig").fadedTo);
}

TEST_F(Cameras, APoolThatTheCharacterWadesInHidesItsLegsButASheetOverItsMiddleFades)
{
    // Flat sheets round the character, at its knees and at its chest, and one at its knees turned upright.
    Play("- {name: Pool, at: [0, 0.6, 0], size: [5, 1, 5], Mesh: {shape: quad}}\n"
         "- {name: Awning, at: [0, 1.5, 0], size: [5, 1, 5], Mesh: {shape: quad}}\n"
         "- {name: Screen, at: [0, 0.6, -1], turn: [90, 0, 0], size: [5, 1, 5], Mesh: {shape: quad}}");
    RunFor(0.2f);
    const float fadedTo = Named<ClearSight>("CameraRig").fadedTo;
    // Pool and Screen share the height of 0.6, so height alone cannot decide: the flat sheet stays
    // whole and the upright one fades.
    EXPECT_EQ(Named<Mesh>("Pool").fade, 1);
    EXPECT_FLOAT_EQ(Named<Mesh>("Awning").fade, fadedTo);
    EXPECT_FLOAT_EQ(Named<Mesh>("Screen").fade, fadedTo);
}

TEST_F(Cameras, ACharacterThatWallsHoldTheLensAgainstGivesWayUntilTheLensIsFree)
{
    // A wall just behind the character, which keeps the lens at its head.
    Play("- {template: Block, at: [0, 6, -1], size: [60, 12, 1]}");
    RunFor(0.3f);
    // Makes sure the wall really presses the lens close, as the fades below mean nothing
    // otherwise.
    ASSERT_LT(Distance(), 1);
    // Collects the fade of the meshes in use; those not running are left out, as they are not
    // drawn and need not follow.
    const auto fades = [] {
        std::vector<float> all;
        for (const Ref<Mesh>& mesh : Character().Object().FindAllBelow<Mesh>())
            if (mesh->IsRunning())
                all.push_back(mesh->fade);
        return all;
    };
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(fades().empty());
    for (const float fade : fades())
        EXPECT_FLOAT_EQ(fade, Named<ClearSight>("CameraRig").fadedTo);

    Push(kForward, 1.5f);
    RunFor(0.3f);
    ASSERT_GT(Distance(), 2);
    for (const float fade : fades())
        EXPECT_EQ(fade, 1);
}

TEST_F(Cameras, TheViewGlidesEvenlyThroughUnevenFrames)
{
    Play();
    Push(kRight, 0.5f);
    // A few even frames let the view settle into the run before it is measured.
    RunFrames(10, 0.013f);
    for (int round = 0; round < 10; ++round) {
        for (const float frameTime : {0.011f, 0.024f, 0.007f, 0.019f}) {
            const float before = View().Position().x;
            RunFrames(1, frameTime);
            // Dividing by the frame's own time gives a speed: a view that moved equally far each
            // frame would seem over three times faster in 0.007 seconds than in 0.024.
            ASSERT_NEAR((View().Position().x - before) / frameTime, Character().speed, 0.3f);
        }
    }
}

TEST_F(Cameras, TheDragStaysWithItsFingerWhenAnEarlierOneLifts)
{
    Play();
    hands.Steer(kForward);
    Fingers().PressFinger(10, {760, 400});
    hands.Hold(Named("JumpButton"));
    RunFrames(2);
    // The drag must go by the finger's number, 10, not by its place among the touches, which may
    // shift when another finger lifts.
    Fingers().LiftFinger(0);
    Fingers().MoveFinger(10, {770, 404});
    RunFrames(1);
    const TouchField& field = Named<TouchField>("TouchField");
    // The finger went from 760, 400 to 770, 404; the field turns the sign of y round, so 4 becomes
    // -4.
    EXPECT_EQ(field.TouchDist, Vec2(10, -4));

    Fingers().LiftFinger(10);
    RunFrames(1);
    // A lifted finger leaves no drag behind for the next frame.
    EXPECT_EQ(field.TouchDist, Vec2(0));
}

TEST_F(Cameras, TheSameDragTurnsTheViewAlikeAtAnyFrameRateAndPitch)
{
    Play();
    FollowPlayer& rig = *FollowPlayer::Instance();
    constexpr float kPixels = 200;
    constexpr Input::Finger kFinger = 10;
    constexpr Vec2 kStart{700, 400};
    // The same 200 pixels arrive as 5 moves of 40 at 15 frames a second and as 40 moves of 5 at
    // 120.
    for (const int framesPerSecond : {15, 30, 60, 120}) {
        for (const float tilt : {-400.0f, 0.0f, 400.0f}) {
            // A person's drag lasts a third of a second; the last row has press, moves and release in one
            // frame.
            for (const int steps : {framesPerSecond / 3, 0}) {
                SCOPED_TRACE(
                    fmt::format("{} frames a second, tilt {}, {} steps", framesPerSecond, tilt, steps));
                // Every row starts from the same view, so the tilt alone sets the pitch.
                rig.ResetCam({});
                Swipe({0, tilt});
                const float frameTime = 1.0f / static_cast<float>(framesPerSecond);
                const float pitchBefore = Pitch();
                const float before = Yaw();
                Fingers().PressFinger(kFinger, kStart);
                if (steps > 0)
                    RunFrames(1, frameTime);
                for (int step = 1; step <= steps; ++step) {
                    // Each position is reckoned from the start rather than from the last move, so
                    // the final step lands on exactly 200 pixels.
                    Fingers().MoveFinger(kFinger,
                                         kStart + Vec2(kPixels * static_cast<float>(step) / steps, 0));
                    RunFrames(1, frameTime);
                }
                if (steps == 0)
                    Fingers().MoveFinger(kFinger, kStart + Vec2(kPixels, 0));
                Fingers().LiftFinger(kFinger);
                // Further frames without a finger give any drag still pending time to act.
                RunFrames(3, frameTime);
                // The difference is brought back into the signed range, so a turn across the wrap
                // from 180 to -180 still compares rightly.
                EXPECT_NEAR(SignedAngle(Yaw() - before), kPixels * rig.speedRotate, 0.5f);
                EXPECT_NEAR(Pitch(), pitchBefore, 0.5f);
            }
        }
    }
}

TEST_F(Cameras, HoldingOneDirectionNeverTurnsTheView)
{
    for (const Key key : {Key::W, Key::A, Key::D}) {
        for (const int framesPerSecond : {15, 30, 60, 120}) {
            SCOPED_TRACE(fmt::format("{} frames a second", framesPerSecond));
            Play();
            const Vec3 before = View().Angles();
            Fingers().SetKey(key, true);
            // Two seconds of running at each rate: 30 frames at 15 a second, 240 at 120.
            RunFrames(framesPerSecond * 2, 1.0f / static_cast<float>(framesPerSecond));
            EXPECT_TRUE(IsNear(View().Angles(), before, 0.01f)) << View().Angles().y;
            // Guards the check above, since a character that stood still would leave the view
            // unturned as well.
            EXPECT_GT(glm::length(Feet()), 5) << "it ran";
            // Released so that the next round does not begin with the key held.
            Fingers().SetKey(key, false);
        }
    }
}

TEST_F(Cameras, TheSimpleRigAddsUpTheDragWithinItsLimits)
{
    Play("- {name: Simple, CameraController: {sensivity: 0.5, minX: -10, maxX: 30, touchField: TouchField, "
         "cameraRoot: .}}");
    // At a sensivity of 0.5, 40 across gives a yaw of 20, and 20 downward a pitch of 10.
    Swipe({40, -20});
    EXPECT_TRUE(IsNear(Named("Simple").Angles(), {10, 20, 0}, 0.01f));
    // The yaw adds up to 40, while the pitch would reach 10 + 100 = 110 and is held at maxX, 30.
    Swipe({40, -200});
    EXPECT_TRUE(IsNear(Named("Simple").Angles(), {30, 40, 0}, 0.01f));
}

} // namespace
