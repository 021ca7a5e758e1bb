#include "host/scene/OcclusionMap.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

namespace host {
namespace {

using engine::Bounds;

Mat4 BoxAt(Vec3 center, Vec3 size)
{
    return glm::scale(glm::translate(Mat4(1), center), size);
}

/// From the origin along +z, as the game's cameras look.
class OcclusionMapTest : public testing::Test {
protected:
    void Look(bool isPerspective = true)
    {
        const Mat4 projection =
            isPerspective ? perspective : glm::orthoLH_NO(-16.0f, 16.0f, -9.0f, 9.0f, 0.3f, 200.0f);
        map.Begin(projection, Vec3(0), isPerspective);
    }

    const Mat4 perspective = glm::perspectiveLH_NO(glm::radians(60.0f), 16 / 9.0f, 0.3f, 200.0f);
    OcclusionMap map;
};

TEST_F(OcclusionMapTest, AWallHidesOnlyWhatLiesWhollyBehindItAndWithinItsOutline)
{
    Look();
    map.AddBox(BoxAt({0, 0, 10}, {12, 8, 1})); // Its front face is at 9.5.
    const struct {
        const char* what;
        Bounds bounds;
        bool isHidden;
    } cases[] = {
        {"far behind the middle", {{0, 0, 30}, {1, 1, 1}}, true},
        {"just behind the wall", {{0, 0, 11}, {1, 1, 0.4f}}, true},
        {"in front of it", {{0, 0, 8}, {1, 1, 1}}, false},
        {"through it", {{0, 0, 10}, {1, 1, 1}}, false},
        {"flat on its face", {{0, 0, 9.5f}, {1, 1, 0.001f}}, false},
        {"behind it, peeking out at the side", {{20, 0, 30}, {2, 1, 1}}, false},
        {"behind it, wider than it looks", {{0, 0, 30}, {20, 1, 1}}, false},
        {"behind the eye", {{0, 0, -20}, {1, 1, 1}}, false},
        {"out of the picture", {{200, 0, 30}, {1, 1, 1}}, false},
        {"round the eye", {{0, 0, 0}, {1, 1, 1}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map.Hides(c.bounds), c.isHidden) << c.what;
}

TEST_F(OcclusionMapTest, AWallThatReachesPastTheEyeStillHides)
{
    Look();
    map.AddBox(BoxAt({3, 0, 0}, {1, 20, 40})); // A side wall from far behind to far ahead.
    EXPECT_TRUE(map.Hides({{8, 0, 12}, {1, 1, 1}}));
    EXPECT_FALSE(map.Hides({{-8, 0, 12}, {1, 1, 1}}));
}

TEST_F(OcclusionMapTest, AFaceSeenNearlyEdgeOnFromCloseByHidesNothingBesideIt)
{
    // A pillar that the camera hugs, leaning a little: its faces reach from behind the eye far ahead.
    for (const float lean : {0.0f, 2.0f, 7.0f, 20.0f}) {
        Look();
        const Mat4 pillar = glm::rotate(BoxAt({0.4f, 0, 10}, Vec3(1)), glm::radians(lean), Vec3(0, 0, 1));
        map.AddBox(glm::scale(pillar, {0.5f, 2, 40}));
        for (const float x : {-12.0f, -6.0f, -3.0f, -1.5f})
            for (const float y : {-4.0f, 0.0f, 4.0f})
                EXPECT_FALSE(map.Hides({{x, y, 12}, {0.5f, 0.5f, 0.5f}})) << lean << " " << x << " " << y;
    }
}

/// Where the segment from `from` along `way` first passes into the unit cube, as a share of the way, if
/// it does.
std::optional<float> Entry(Vec3 from, Vec3 way, Vec3 half)
{
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(way[axis]) < 1e-9f) {
            if (std::abs(from[axis]) > half[axis])
                return std::nullopt;
            continue;
        }
        float a = (-half[axis] - from[axis]) / way[axis];
        float b = (half[axis] - from[axis]) / way[axis];
        if (a > b)
            std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
    }
    if (enter < leave && enter < 0.999f)
        return enter;
    return std::nullopt;
}

/// Whether what is drawn of the box under `pose` stands between `eye` and `point`: the way passes through
/// the box shrunk by `inset`, which the solid holds, and meets the solid's skin beyond the near plane, as
/// it passes into the whole box no nearer than that.
bool Blocked(const Mat4& projection, const Mat4& pose, Vec3 inset, Vec3 eye, Vec3 point)
{
    const Mat4 inverse = glm::inverse(pose);
    const Vec3 from(inverse * engine::Vec4(eye, 1));
    const Vec3 way = Vec3(inverse * engine::Vec4(point, 1)) - from;
    const std::optional<float> skin = Entry(from, way, Vec3(0.5f));
    if (!skin || !Entry(from, way, Vec3(0.5f) - inset))
        return false;
    const engine::Vec4 clip = projection * engine::Vec4(eye + (point - eye) * *skin, 1);
    return clip.z >= -clip.w;
}

TEST_F(OcclusionMapTest, WhatItHidesIsBehindTheBoxFromEveryPointOfItInThePicture)
{
    // As the player's camera: far from the world's origin, with its near plane close.
    const Vec3 eye(180, 12, -240);
    const Mat4 toView = glm::translate(glm::mat4_cast(glm::quat(Vec3(0.2f, 0.7f, 0))), -eye);
    const Mat4 projection = glm::perspectiveLH_NO(glm::radians(64.0f), 16 / 9.0f, 0.05f, 400.0f) * toView;
    const Mat4 toWorld = glm::inverse(toView);
    std::mt19937 random(7);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    int hidden = 0;
    for (int round = 0; round < 600; ++round) {
        // Boxes near the eye, often long and thin and seen nearly edge on, and what may stand behind them.
        const glm::quat turn =
            glm::normalize(glm::quat(between(-1, 1), between(-1, 1), between(-1, 1), between(-1, 1)));
        const Vec3 size(between(0.05f, 3), between(0.05f, 6), between(0.5f, 60));
        const Vec3 place(between(-1.5f, 1.5f), between(-1.5f, 1.5f), between(-1, 3));
        const Mat4 box = glm::scale(toWorld * glm::translate(Mat4(1), place) * glm::mat4_cast(turn), size);
        // Half of them with rounded edges, which block only with what lies inside the rounding.
        const Vec3 inset = round % 2 ? Vec3(between(0, 0.3f), between(0, 0.3f), between(0, 0.3f)) : Vec3(0);
        map.Begin(projection, eye, true);
        map.AddBox(box, inset);
        for (int look = 0; look < 20; ++look) {
            const Vec3 center(toWorld * engine::Vec4(between(-10, 10), between(-6, 6), between(0.2f, 30), 1));
            const engine::Bounds bounds{center, {between(0.05f, 2), between(0.05f, 2), between(0.05f, 2)}};
            if (!map.Hides(bounds))
                continue;
            ++hidden;
            for (int i = 0; i <= 4; ++i)
                for (int j = 0; j <= 4; ++j)
                    for (int k = 0; k <= 4; ++k) {
                        const Vec3 point = bounds.center + bounds.extents * (Vec3(i, j, k) / 2.0f - 1.0f);
                        const engine::Vec4 clip = projection * engine::Vec4(point, 1);
                        const bool isInPicture =
                            clip.z >= -clip.w && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w;
                        if (isInPicture) {
                            ASSERT_TRUE(Blocked(projection, box, inset, eye, point)) << round << " " << look;
                        }
                    }
        }
    }
    EXPECT_GT(hidden, 300) << "the cases must try it";
}

TEST_F(OcclusionMapTest, TheOpenAreasHoldEveryCellThatNoFaceCoversAndNoOther)
{
    Look();
    ASSERT_EQ(map.OpenAreas().size(), 1U);
    EXPECT_EQ(map.OpenAreas()[0], engine::Vec4(-1, -1, 1, 1)) << "nothing covered yet";

    map.AddBox(BoxAt({0, 0, 10}, {12, 8, 1}));
    map.AddBox(glm::rotate(BoxAt({-6, -3, 14}, {3, 3, 3}), 0.6f, Vec3(0, 1, 0)));
    const std::vector<engine::Vec4> areas(map.OpenAreas().begin(), map.OpenAreas().end());
    EXPECT_LT(areas.size(), 60U) << "runs that match the row below are joined";
    const Mat4 fromClip = glm::inverse(perspective);
    int open = 0;
    for (int row = 0; row < OcclusionMap::kRows; ++row)
        for (int column = 0; column < OcclusionMap::kColumns; ++column) {
            const engine::Vec2 middle((column + 0.5f) / OcclusionMap::kColumns * 2 - 1,
                                      (row + 0.5f) / OcclusionMap::kRows * 2 - 1);
            const int holding = static_cast<int>(std::ranges::count_if(areas, [&](const engine::Vec4& area) {
                return area.x < middle.x && middle.x < area.z && area.y < middle.y && middle.y < area.w;
            }));
            // A point far off straight through the cell's middle is hidden exactly when the cell is covered.
            const engine::Vec4 far = fromClip * engine::Vec4(middle, 0.99f, 1);
            const bool isCovered = map.Hides({Vec3(far) / far.w, Vec3(0.001f)});
            EXPECT_EQ(holding, isCovered ? 0 : 1) << column << ", " << row;
            open += !isCovered;
        }
    EXPECT_GT(open, 1000);
    EXPECT_LT(open, OcclusionMap::kColumns * OcclusionMap::kRows - 1000);
}

TEST_F(OcclusionMapTest, NothingIsHiddenFromInsideABoxOrWithoutPerspectiveOrOnceForgotten)
{
    const Bounds behind{{0, 0, 30}, {1, 1, 1}};
    Look();
    map.AddBox(BoxAt({0, 0, 0}, {50, 50, 50}));
    EXPECT_FALSE(map.Hides(behind)) << "every face is turned away, so the driver draws none";

    Look(false);
    map.AddBox(BoxAt({0, 0, 10}, {12, 8, 1}));
    EXPECT_FALSE(map.Hides(behind));

    Look();
    map.AddBox(BoxAt({0, 0, 10}, {12, 8, 1}));
    ASSERT_TRUE(map.Hides(behind));
    Look();
    EXPECT_FALSE(map.Hides(behind));
}

TEST_F(OcclusionMapTest, ARoundedBoxBlocksOnlyWithItsFlatFaces)
{
    Look();
    // A wall just as wide as what stands behind it, in the view's angle.
    const Bounds behind{{0, 0, 20}, {1.5f, 1, 1}};
    map.AddBox(BoxAt({0, 0, 10}, {2, 8, 1}));
    ASSERT_TRUE(map.Hides(behind));
    Look();
    map.AddBox(BoxAt({0, 0, 10}, {2, 8, 1}), {0.2f, 0.02f, 0.2f});
    EXPECT_FALSE(map.Hides(behind));
}

} // namespace
} // namespace host
