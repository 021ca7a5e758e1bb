#include "host/scene/OcclusionMap.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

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
        const Mat4 projection = isPerspective
                                    ? glm::perspectiveLH_NO(glm::radians(60.0f), 16 / 9.0f, 0.3f, 200.0f)
                                    : glm::orthoLH_NO(-16.0f, 16.0f, -9.0f, 9.0f, 0.3f, 200.0f);
        map.Begin(projection, Vec3(0), isPerspective);
    }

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
