/*
 * Checks the arithmetic helpers for numbers, vectors, colours, poses, rectangles and cameras, and
 * then the guide mask that builds on canvas geometry. The scene tests place objects from YAML,
 * look them up by name, change them and compare world, canvas or screen positions. Results are
 * compared with values worked out by hand, with a tolerance where rotation or projection is
 * involved.
 */
#include "core/extensions/ColorExtensions.h"
#include "core/extensions/FloatExtensions.h"
#include "core/extensions/RectTransformExtensions.h"
#include "core/extensions/TransformExtensions.h"
#include "core/extensions/VectorExtensions.h"
#include "core/tutorial/GuideMask.h"
#include "core/utils/CameraTools.h"
#include "core/utils/ColorUtils.h"
#include "core/utils/GameHelper.h"
#include "core/utils/Vector3Utils.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/Screen.h"
#include "engine/device/Application.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/core/CoreTest.h"

using namespace engine;
using namespace Zorvik::Core::Runtime;
using namespace Extensions;
using testing::ElementsAre;
using Tutorial::GuideMask;

namespace {

using Geometry = CoreTest;

testing::AssertionResult Spans(const Rect& rect, Vec2 min, Vec2 max)
{
    const auto atMin = IsNear({rect.min, 0}, {min, 0});
    return atMin ? IsNear({rect.max, 0}, {max, 0}) : atMin;
}

/// How many triangles of the canvas lie over a point.
int LayersOver(Vec2 point)
{
    // Three vertices in a row form a triangle. A point is inside when it lies on the same side of
    // all three edges, so the signs add up to 3 or -3 and either winding counts. A point exactly
    // on an edge gives a 0 and is not counted, so test points should keep off the edges.
    const auto& vertices = PaintCanvases().onScreen;
    int layers = 0;
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
        int leftTurns = 0;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vec3 from = vertices[i + corner].position;
            const Vec3 to = vertices[i + (corner + 1) % 3].position;
            const float turn = glm::cross(to - from, Vec3(point, 0) - from).z;
            leftTurns += (turn > 0) - (turn < 0);
        }
        layers += std::abs(leftTurns) == 3;
    }
    return layers;
}

TEST_F(Geometry, TiesRoundToTheEvenDigit)
{
    using FloatExtensions::Round;
    // A tie goes to the even neighbour, so 1.5 and 2.5 both give 2, while 2.51 is no tie and gives
    // 3.
    for (const auto& [value, whole] : {std::pair(0.5f, 0), {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {2.51f, 3}})
        EXPECT_EQ(Round(value), whole);
    // 0.125 and 0.375 are exact in binary and therefore true ties at two digits.
    EXPECT_EQ(VectorExtensions::Round(Vec3(0.125f, 0.375f, -1.006f), 2), Vec3(0.12f, 0.38f, -1.01f));
    EXPECT_THROW(Round(1, 16), std::out_of_range);

    // Trailing zeros are dropped, and -0.001 prints as 0 without a minus sign.
    EXPECT_EQ(VectorExtensions::ToString(Vec3(0.125f, 2, -0.001f), 2), "(0.12, 2, 0)");
    EXPECT_EQ(VectorExtensions::ToStringXY({0.1f, -2, 3}), "(0.1, -2)");
}

TEST_F(Geometry, VectorsSplitAlongABaseAndNothingIsClamped)
{
    using namespace VectorExtensions;
    // The length and direction of the base cancel out: the dot product is -8, divided by the
    // squared length 4 it gives -2, and -2 times the base is (0, 4, 0).
    EXPECT_EQ(Proj(Vec3(3, 4, 5), {0, -2, 0}), Vec3(0, 4, 0));
    EXPECT_EQ(Rej(Vec2(3, 4), {0, -2}), Vec2(3, 0));
    // A base this short counts as none, so the projection is zero and not (3, 0).
    EXPECT_EQ(Proj(Vec2(3, 4), {1e-6f, 0}), Vec2(0));
    // Without a pivot the size doubles about the centre (1, 2). With the pivot at the origin, as
    // in the next line, both corners are simply multiplied.
    EXPECT_TRUE(Spans(ScaleSizeBy({{0, 0}, {2, 4}}, 2), {-1, -2}, {3, 6}));
    EXPECT_TRUE(Spans(ScaleSizeBy({{1, 1}, {2, 4}}, Vec2(2, 3), Vec2(0)), {2, 3}, {4, 12}));

    Vec3 point = Utils::Vector3Utils::One;
    // The result is written over the start value, so the call must cope with both being the same
    // vector. A factor of 2 goes twice the way: 1 + 2 * (3 - 1) = 5.
    Utils::Vector3Utils::FastLerp(point, {2, 3, 1}, 2, point);
    EXPECT_EQ(point, Vec3(3, 5, 1));
    // 15 lies at 1.5 of the range 0 to 10, and 100 - 1.5 * 100 = -50.
    EXPECT_EQ(Utils::GameHelper::Remap(15, 0, 10, 100, 0), -50);
}

TEST_F(Geometry, ColoursKeepTheirAlphaAndMayLeaveTheirRange)
{
    using namespace ColorExtensions;
    const Color color{1, 0.5f, 0, 0.25f};
    EXPECT_EQ(Lighter(color), (Color{1.0625f, 0.5625f, 0.0625f, 0.25f}));
    EXPECT_EQ(Darker(color), (Color{0.9375f, 0.4375f, -0.0625f, 0.25f}));
    EXPECT_EQ(Invert(color), (Color{0, 0.5f, 1, 0.25f}));
    // The mean of 1, 0.5 and 0 is 0.5, so reaching brightness 1 doubles the channels. Black has a
    // mean of 0 and cannot be scaled, so the next line checks it apart.
    EXPECT_EQ(WithBrightness(color, 1), (Color{2, 1, 0, 0.25f}));
    EXPECT_EQ(WithBrightness(kBlack, 0.5f), Utils::ColorUtils::DisableButton);
    EXPECT_FALSE(IsApproximatelyBlack({1e-9f, 0, 0}));
    // Alpha plays no part, and channels above 1 still pass. The channels 0.4, 0.4 and 0.3 add up
    // to 1.1, so comparing their sum with 1 would wrongly accept them.
    const std::pair<Color, bool> whites[] = {
        {kWhite, true}, {kWhite.WithAlpha(0), true}, {Lighter(kWhite), true},
        {kRed, false},  {{0.4f, 0.4f, 0.3f}, false}, {{1, 1, 0.999f}, false}};
    for (const auto& [shade, isWhite] : whites)
        EXPECT_EQ(IsApproximatelyWhite(shade), isWhite) << shade.r << ", " << shade.g << ", " << shade.b;
}

TEST_F(Geometry, ChangesToAPoseTouchOnlyWhatTheyName)
{
    using namespace TransformExtensions;
    Place("- {at: [10, 20, 30], turn: [0, 90, 0], children: [{name: Child, size: [2, 3, 4]}]}");
    SceneObject& child = Named("Child");

    SetXZ(child, 1, 3);
    TranslateY(child, 2);
    EXPECT_TRUE(IsNear(child.Position(), {1, 22, 3}));
    // The parent is turned by 90 degrees, so world and local axes differ. The child is 27 behind
    // the parent along world z, which is 27 along local x; that part must survive the call.
    SetLocalYZ(child, 5, 6);
    EXPECT_TRUE(IsNear(child.LocalPosition(), {27, 5, 6}));

    RotateAroundX(child, 30);
    EXPECT_TRUE(IsNear(child.Angles(), {30, 90, 0}));
    // Setting one angle replaces the whole rotation: the tilt of 30 about x is gone, and the
    // parent's 90 plus 45 makes 135.
    SetLocalRotationY(child, 45);
    EXPECT_LT(AngleBetween(child.Rotation(), FromEuler({0, 135, 0})), 0.1f);
    SetRotationZ(child, 20);
    EXPECT_LT(AngleBetween(child.Rotation(), FromEuler({0, 0, 20})), 0.1f);

    ScaleByXY(child, 2);
    FlipYZ(child);
    EXPECT_EQ(child.LocalScale(), Vec3(4, -6, -4));
    FlipPostive(child);
    EXPECT_EQ(child.LocalScale(), Vec3(4, 6, 4));
    // Unlike ScaleByXY, which multiplied 2 and 3 to 4 and 6, this sets the scale: 4, 6, 4 becomes
    // 2, 2, 2.
    ScaleByXYZ(child, 2);
    EXPECT_EQ(child.LocalScale(), Vec3(2));

    // Reset clears the world pose, so the child ignores its parent; ResetLocal makes it coincide
    // with the parent, whose forward points along world x.
    Reset(child);
    EXPECT_TRUE(IsNear(child.ToWorld({1, 2, 3}), {1, 2, 3}));
    ResetLocal(child);
    EXPECT_TRUE(IsNear(child.ToWorld(kForward), {11, 20, 30}));
}

TEST_F(Geometry, ARectangleIsSizedAboutItsPivotAndPlacedByAnyCorner)
{
    using namespace RectTransformExtensions;
    Place("- {Canvas: {}, children: [{name: Box, RectTransform: {anchor: alongTop, pivot: [0.25, 1], size: "
          "[0, 9]}}]}");
    auto& box = Named<RectTransform>("Box");
    SetWidth(box, 200);
    SetHeight(box, 100);
    // The pivot lies a quarter along the top edge, at x 320 of 1280. A quarter of the width, 50,
    // goes to its left and 150 to its right.
    EXPECT_TRUE(Spans(ScreenRectOf(box.Object()), {270, 620}, {470, 720}));

    const std::pair<void (*)(RectTransform&, Vec2), Vec2> cases[] = {{SetPositionOfPivot, {0.25f, 1}},
                                                                     {SetLeftBottomPosition, {0, 0}},
                                                                     {SetLeftTopPosition, {0, 1}},
                                                                     {SetRightBottomPosition, {1, 0}},
                                                                     {SetRightTopPosition, {1, 1}}};
    for (const auto& [place, corner] : cases) {
        place(box, {10, 20});
        // Positions count from the canvas centre, (640, 360) on the screen, so (10, 20) lands at
        // (650, 380) whichever corner is placed.
        EXPECT_TRUE(IsNear({ScreenRectOf(box.Object()).At(corner), 0}, {650, 380, 0}));
    }
}

TEST_F(Geometry, AFlatCameraMeasuresBetweenWorldAndScreen)
{
    using namespace CameraExtensions;
    Device().SetScreenSize({1000, 500});
    Place(R"(
- {name: Eye, at: [1, 2, -10], Camera: {isOrthographic: true, orthographicSize: 5}}
- {name: Sprite, at: [1, 2, 0], size: [4, 2, 1], SpriteRenderer: {}})");
    auto& camera = Named<Camera>("Eye");
    const auto& sprite = Named<SpriteRenderer>("Sprite");

    // Size 5 is half the height: the view is 10 units high and, at 1000 by 500 pixels, 20 wide,
    // about the camera at (1, 2). That makes 50 pixels a unit.
    EXPECT_TRUE(Spans(Utils::CameraTools::GetScreenRect(), {-9, -3}, {11, 7}));
    EXPECT_TRUE(Spans({Pixel2Units2D(camera), Unit2Pixels2D(camera)}, Vec2(0.02f), Vec2(50)));
    EXPECT_TRUE(Spans(ToScreenRect(camera, sprite), {400, 300}, {600, 400}));
    EXPECT_TRUE(Spans(ToWorldRect(camera, sprite), {-1, 3}, {3, 5}));
    // Anchors count row by row from the top left, so 4 is the centre and 7 the middle of the
    // bottom edge. Depth 3 from z -10 gives -7. An anchor beyond 8 gives zero.
    for (const auto& [anchor, point] :
         {std::pair(0, Vec3(-9, 7, -7)), {4, {1, 2, -7}}, {5, {11, 2, -7}}, {7, {1, -3, -7}}, {9, Vec3(0)}})
        EXPECT_TRUE(IsNear(EdgePosition(camera, Anchor{anchor}, 3), point));

    camera.isOrthographic = false;
    camera.fieldOfView = 90;
    EXPECT_TRUE(IsNear({ToScreenSize(camera, {{0, 0, 50}, {2, 1, 1}}), 0}, {100, 50, 0}));
    EXPECT_EQ(Pixel2Units2D(camera), Vec2(0));
    EXPECT_EQ(Unit2Pixels2D(camera), Vec2(0));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Pixel2Units2D works only with orthographics camera",
                                              "Unit2Pixels2D works only with orthographics camera"));
}

TEST_F(Geometry, AGuideMaskCoversAndCatchesEverythingButItsHole)
{
    Place(R"(
- Canvas: {}
  Raycaster: {}
  children:
    - RectTransform: {at: [-400, 100], size: [400, 400]}
      children: [{name: Jump, RectTransform: {anchor: topLeft, pivot: [0, 1], size: [100, 60]}, Button: {}}]
    - name: Mask
      active: false
      GuideMask: {color: "#000000cc", _targetArea: Hole}
      children: [{name: Hole, RectTransform: {}}])");
    auto& mask = Named<GuideMask>("Mask");
    const auto expectHole = [&](Vec2 point, bool isHole) {
        // Outside the hole exactly one layer is expected, so the pieces of the mask may not
        // overlap, which would darken the shade twice.
        EXPECT_EQ(LayersOver(point), isHole ? 0 : 1) << point.x << ", " << point.y;
        EXPECT_EQ(PointerTargetAt(CanvasToScreen(point)).Get() != &mask.Object(), isHole);
    };

    // The mask starts inactive, and Init has to run before Play is reached through Self.
    mask.Init();
    GuideMask::Self->Play(Named<RectTransform>("Jump"));
    // Jump covers x -600 to -500 and y 240 to 300. These points lie 2 units inside its corners,
    // and the next ones 2 units outside its edges or far away.
    for (const Vec2& point : {Vec2(-598, 242), Vec2(-502, 298)})
        expectHole(point, true);
    for (const Vec2& point :
         {Vec2(-602, 270), Vec2(-498, 270), Vec2(-550, 238), Vec2(-550, 302), Vec2(630, -9)})
        expectHole(point, false);

    // The hole keeps the pivot of Jump at its top left, so it now covers (0, -60) to (100, 0).
    Named("Hole").SetPosition({0, 0, 0});
    RunFrames(1);
    expectHole({50, -30}, true);
    expectHole({-550, 270}, false);

    // At distance 400 a view of 90 degrees is 800 units high on 720 pixels, 0.9 pixels a unit.
    // Half the hole, 50 units, is 45 pixels, between the 44 and 46 tested.
    auto& camera = *Place("- {at: [50, -30, -400], Camera: {fieldOfView: 90}}").Find<Camera>();
    EXPECT_FALSE(mask.IsRaycastLocationValid({640 + 44, 360}, camera));
    EXPECT_TRUE(mask.IsRaycastLocationValid({640 + 46, 360}, camera));

    // Without a target there is no hole, and the mask covers everything.
    mask.Play({});
    RunFrames(1);
    expectHole({50, -30}, false);
    // Once closed, the mask neither draws nor catches anything, so every point behaves like a
    // hole.
    mask.Close();
    expectHole({50, -30}, true);
}

} // namespace
