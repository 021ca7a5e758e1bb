/*
 * Checks how a floor that fills the view lets the renderer drop or shorten what lies beneath it. A
 * cut is made from the eye, the four far corners of the view and the direction to the sun; floors
 * are then offered, Height tells the level of the best one, and Trim applies that level to an
 * instance. Offers must therefore come before Trim, and without an accepted floor Trim changes
 * nothing. The helpers build views, floors and instances with sizes simple enough to work out by
 * hand.
 */
#include "host/scene/FloorCut.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace host {
namespace {

using engine::Bounds;
using engine::Shape;

constexpr Vec3 kSunUp{0.3f, 0.8f, -0.5f};

/// From 10 m above the ground along +z and level, seeing 250 m ahead: the lines of sight reach the ground
/// no nearer than 16.7 m ahead, and 250 m out to either side at the far end.
FloorCut Looking(Vec3 towardsSun = kSunUp, Vec3 eye = {0, 10, 0})
{
    const Vec3 forward(0, 0, 250);
    const Vec3 right(250, 0, 0);
    const Vec3 up(0, 150, 0);
    // The corners go round the far end: lower left, lower right, upper right, upper left. The
    // lower edge falls 150 over 250, so from a height of 10 it meets the ground 10 / 0.6 = 16.7
    // ahead.
    return {eye,
            {eye + forward - right - up, eye + forward + right - up, eye + forward + right + up,
             eye + forward - right + up},
            towardsSun};
}

Bounds Sheet(float y, float halfWidth, float halfLength, float zCenter = 0)
{
    // The half metre is the sheet's half thickness, so a sheet at 0 reaches down to -0.5, the
    // height that the tests expect of it.
    return {{0, y, zCenter}, {halfWidth, 0.5f, halfLength}};
}

TEST(FloorCut, CountsOnlyAFloorWellBelowTheEyeThatSpreadsUnderEveryLineOfSightToIt)
{
    // A floor starting at 15 lies under the nearest line of sight at 16.7, and one starting at 20
    // leaves a gap. At -100 the far end of the view still spreads 250 to either side, so a half
    // width of 300 is enough and 200 is not.
    const struct {
        const char* what;
        Bounds footprint;
        float top;
        Vec3 towardsSun;
        std::optional<float> height;
    } cases[] = {
        {"a lake under the view", Sheet(0, 300, 300), 0, kSunUp, -0.5f},
        {"a floor that ends 200 m ahead", Sheet(0, 300, 100, 100), 0, kSunUp, std::nullopt},
        {"a floor that ends 200 m aside", Sheet(0, 200, 300), 0, kSunUp, std::nullopt},
        {"a floor that starts 15 m ahead", Sheet(0, 300, 142.5f, 157.5f), 0, kSunUp, -0.5f},
        {"a floor that starts 20 m ahead", Sheet(0, 300, 140, 160), 0, kSunUp, std::nullopt},
        {"a floor just under the eye", Sheet(9.5f, 300, 300), 9.5f, kSunUp, std::nullopt},
        {"a floor over the eye", Sheet(12, 300, 300), 12, kSunUp, std::nullopt},
        {"the sun down", Sheet(0, 300, 300), 0, {0.3f, -0.1f, -0.9f}, std::nullopt},
        {"a floor far down, which the view reaches far out", Sheet(-100, 300, 300), -100, kSunUp, -100.5f},
        {"a floor far down that the view reaches beyond", Sheet(-100, 200, 300), -100, kSunUp, std::nullopt},
    };
    for (const auto& [what, footprint, top, towardsSun, height] : cases) {
        // A new cut for each case, since an accepted floor would stay and hide the next result.
        FloorCut cut = Looking(towardsSun);
        cut.Offer(footprint, top);
        EXPECT_EQ(cut.Height(), height) << what;
    }
}

TEST(FloorCut, KeepsTheHighestFloorThatCounts)
{
    FloorCut cut = Looking();
    cut.Offer(Sheet(-2, 400, 400), -2);
    // The highest of the four, but it ends 50 out, so it must not win over the one at 0.
    cut.Offer(Sheet(1, 50, 50), 1); // Too small.
    cut.Offer(Sheet(0, 300, 300), 0);
    cut.Offer(Sheet(-1, 300, 300), -1);
    EXPECT_EQ(cut.Height(), -0.5f);

    // Even the lower corners are above the eye here, so a floor of 10 by 10 has no line of sight
    // to cover.
    FloorCut upwards({0, 10, 0},
                     {Vec3(-100, 20, 250), Vec3(100, 20, 250), Vec3(100, 200, 250), Vec3(-100, 200, 250)},
                     kSunUp);
    upwards.Offer(Sheet(0, 5, 5), 0);
    EXPECT_EQ(upwards.Height(), -0.5f) << "No line of sight reaches down to it";
}

Instance Bare(const Mat4& pose)
{
    // The pose's columns carry rotation times size. Their lengths give the size, and dividing by
    // them leaves the pure rotation, so no side of the box may be zero.
    const glm::mat3 axes(pose);
    Instance instance{};
    const Vec3 size(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    const glm::mat3 rows = glm::transpose(glm::mat3(axes[0] / size.x, axes[1] / size.y, axes[2] / size.z));
    // glm stores columns, hence the transpose above; the fourth number of each row is the position
    // along that axis.
    for (int i = 0; i < 3; ++i)
        instance.poseRows[i] = Vec4(rows[i], pose[3][i]);
    instance.sizeAndRadius = Vec4(size, 0);
    return instance;
}

Bounds BoundsOf(const Mat4& pose)
{
    // Half the sum of the absolute columns is the tightest upright box round a turned unit cube.
    // The leaning cube of 4 below gets a half height of (3.82 + 1.18) / 2 = 2.5.
    return {Vec3(pose[3]),
            (glm::abs(Vec3(pose[0])) + glm::abs(Vec3(pose[1])) + glm::abs(Vec3(pose[2]))) / 2.0f};
}

TEST(FloorCut, LeavesOutWhatLiesBelowAndCutsUprightBoxesDownToIt)
{
    FloorCut cut = Looking();
    cut.Offer(Sheet(0, 300, 300), 0);
    ASSERT_EQ(cut.Height(), -0.5f);

    // A terrace 30 m deep whose top is at 2, turned about the vertical.
    const Mat4 terrace =
        glm::scale(glm::rotate(glm::translate(Mat4(1), {3, -13, 4}), 0.4f, {0, 1, 0}), {8, 30, 6});
    const std::optional<Instance> above = cut.Trim(Shape::Box, BoundsOf(terrace), Bare(terrace));
    ASSERT_TRUE(above);
    // The terrace reaches from -28 to 2 and is cut at -0.5, which leaves a height of 2.5 about a
    // centre at 0.75. Height and centre must change together, or the visible top would move.
    EXPECT_FLOAT_EQ(above->poseRows[1].w + above->sizeAndRadius.y / 2, 2) << "The top stays";
    EXPECT_FLOAT_EQ(above->poseRows[1].w - above->sizeAndRadius.y / 2, -0.5f);
    EXPECT_FLOAT_EQ(above->sizeAndRadius.y, 2.5f);
    EXPECT_EQ(above->sizeAndRadius.x, Bare(terrace).sizeAndRadius.x);
    EXPECT_EQ(above->sizeAndRadius.z, Bare(terrace).sizeAndRadius.z);
    EXPECT_EQ(above->poseRows[0], Bare(terrace).poseRows[0]);

    // It spans -5 to -1, wholly under the cut, so it is left out whatever its shape.
    const Mat4 drowned = glm::scale(glm::translate(Mat4(1), {0, -3, 0}), Vec3(4));
    EXPECT_FALSE(cut.Trim(Shape::Sphere, BoundsOf(drowned), Bare(drowned)));

    // What the cut could not keep whole is kept as it is.
    const Mat4 leaning =
        glm::scale(glm::rotate(glm::translate(Mat4(1), {0, 0, 0}), 0.3f, {1, 0, 0}), Vec3(4));
    // The leaning box and the rock both cross the cut but cannot be shortened by height alone: one
    // is not upright, the other is no box. The last box starts at 1 and does not reach the cut.
    const Mat4 rock = glm::scale(glm::translate(Mat4(1), {0, 0, 0}), Vec3(4));
    const Mat4 dry = glm::scale(glm::translate(Mat4(1), {0, 3, 0}), Vec3(4));
    for (const auto& [shape, pose] :
         {std::pair(Shape::Box, leaning), std::pair(Shape::Rock, rock), std::pair(Shape::Box, dry)}) {
        const std::optional<Instance> kept = cut.Trim(shape, BoundsOf(pose), Bare(pose));
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->sizeAndRadius, Bare(pose).sizeAndRadius);
        EXPECT_EQ(kept->poseRows[1], Bare(pose).poseRows[1]);
    }
    // A cut made without a view has no height, so even the sunken box comes back in full.
    EXPECT_EQ(Vec3(FloorCut().Trim(Shape::Box, BoundsOf(drowned), Bare(drowned))->sizeAndRadius), Vec3(4))
        << "No floor";
}

} // namespace
} // namespace host
