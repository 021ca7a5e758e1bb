/*
 * Bakes walkable areas over a small floor with obstacles, then checks the status of paths and the
 * way agents walk them. The fixture places the area, the scenery and two agents, so each test
 * starts from the same layout. Tests either ask for a path directly or set a destination and let
 * frames run, comparing positions on the way and at the end.
 */
#include "engine/nav/NavAgent.h"
#include "tests/support/Allocations.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

/// A floor that runs on beyond the area, with a wall to walk round, a ledge, and an island over a gap.
class Agents : public EngineTest {
protected:
    // The area spans x -10 to 16 and z -10 to 10, while the floor ends at x = 10 but runs on to z
    // = 20. The wall covers x -10 to 4, so the way round is at its right end. Mist lies across
    // that opening and must not block it, being a trigger. The island starts at x = 12, leaving a
    // gap of 2.
    Agents()
    {
        Place(R"(
- name: Zone
  children:
    - {name: Area, at: [3, 2, 0], size: [26, 4, 20], NavArea: {}}
    - {name: Floor, at: [0, -0.5, 0], size: [20, 1, 40], BoxCollider: {}}
    - {name: Wall, at: [-3, 1.5, 0], size: [14, 3, 0.2], BoxCollider: {}}
    - {name: Ledge, at: [-7, 0.5, 7], size: [3, 1, 3], BoxCollider: {}}
    - {name: Post, at: [0, 0.5, 7], size: [0.6, 1, 0.6], BoxCollider: {}}
    - {name: Dais, at: [7, 0.15, 7], size: [3, 0.3, 3], BoxCollider: {}}
    - {name: Island, at: [14, -0.5, 0], size: [4, 1, 4], BoxCollider: {}}
    - {name: Mist, at: [7, 1, 0], size: [7, 2, 2], BoxCollider: {isTrigger: true}}
    - {name: Bot, at: [-5, 0, -5], NavAgent: {speed: 4}, CapsuleCollider: {isTrigger: true}}
    - {name: Other, at: [5, 0, -5], NavAgent: {speed: 4}})");
    }

    static NavAgent& Bot() { return Named<NavAgent>("Bot"); }

    static PathStatus StatusTo(Vec3 goal)
    {
        NavPath path;
        Bot().FindPath(goal, path);
        return path.status;
    }
};

TEST_F(Agents, PathIsCompleteOnlyToConnectedFloorInsideTheArea)
{
    struct Case {
        const char* place;
        Vec3 goal;
        PathStatus status;
    };
    using enum PathStatus;
    for (const auto& [place, goal, status] : {
             Case{"behind the wall", {-5, 0, 4}, Complete},
             Case{"jumping", {-5, 3.6f, 4}, Complete},
             Case{"hugging the wall", {-5, 0, 0.4f}, Complete},
             Case{"in a corner", {-9.7f, 0, 0.4f}, Complete},
             Case{"up a low step", {7, 0.3f, 7}, Complete},
             Case{"just inside", {3, 0, 9.8f}, Complete},
             Case{"just outside", {3, 0, 10.2f}, Partial},
             Case{"far outside", {3, 0, 300}, Partial},
             Case{"on the ledge", {-7, 1, 7}, Partial},
             Case{"on the ledge's brink", {-5.6f, 1, 7}, Partial},
             Case{"on a post", {0, 1, 7}, Partial},
             Case{"on the island", {14, 0, 0}, Partial},
         })
        EXPECT_EQ(StatusTo(goal), status) << place;

    // On the floor but outside the area. A start without walkable ground makes the path Invalid,
    // whereas an unreachable goal only makes it Partial.
    Bot().SetPosition({0, 0, 18});
    EXPECT_EQ(StatusTo({0, 0, 5}), Invalid);
}

TEST_F(Agents, AgentWalksRoundTheWallAtItsSpeedFacingItsWay)
{
    NavAgent& bot = Bot();
    bot.SetDestination({-5, 0, 4});
    // Frames before the count starts absorb what setting out may allocate; the walk itself must
    // allocate nothing.
    RunFrames(30);
    const std::size_t allocations = AllocationCount();
    for (int frame = 0; frame < 400; ++frame) {
        const Vec3 before = bot.Position();
        RunFrames(1);
        ASSERT_LE(distance(bot.Position(), before), 4 * kFrame + 1e-3f);
        ASSERT_NEAR(bot.Position().y, 0, 1e-3f);
        // Short of the wall's end at x = 4 the agent must stay 0.3 from the wall's middle, which
        // is 0.2 from its face.
        ASSERT_TRUE(bot.Position().x > 4 || std::abs(bot.Position().z) > 0.3f);
    }
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_TRUE(IsNear(bot.Position(), {-5, 0, 4}, 0.02f));
    EXPECT_LT(bot.Object().Forward().x, -0.8f);

    bot.SetDestination({7, 0, 7});
    RunFor(5);
    // The goal was given at height 0, yet the agent ends on top of the dais at 0.3.
    EXPECT_TRUE(IsNear(bot.Position(), {7, 0.3f, 7}, 0.02f));
}

TEST_F(Agents, AgentStopsAtTheBrinkHaltsAtSpeedZeroAndWarpsWhenPlaced)
{
    Bot().SetDestination({14, 0, 0});
    RunFor(6);
    EXPECT_NEAR(Bot().Position().x, 9.5f, 0.3f);

    Bot().speed = 0;
    Bot().SetPosition({13, 0, 1});
    RunFor(1);
    EXPECT_EQ(Bot().Position(), Vec3(13, 0, 1));

    // The destination outlives both the halt and the move: from (13, 0, 1) it is 1.41 away, about
    // a third of a second at speed 4.
    Bot().speed = 4;
    RunFor(1);
    EXPECT_TRUE(IsNear(Bot().Position(), {14, 0, 0}, 0.02f));
}

TEST_F(Agents, AgentsPassEachOtherAndDoNotShareASpot)
{
    NavAgent& other = Named<NavAgent>("Other");
    const auto areInsideEachOther = [&] { return distance(Bot().Position(), other.Position()) < 0.6f; };
    Bot().SetDestination({5, 0, -5});
    other.SetDestination({-5, 0, -5});
    EXPECT_FALSE(RunUntil(areInsideEachOther, 4));
    EXPECT_TRUE(IsNear(Bot().Position(), {5, 0, -5}, 0.02f));

    Bot().SetDestination({0, 0, -7});
    other.SetDestination({0, 0, -7});
    EXPECT_FALSE(RunUntil(areInsideEachOther, 4));
    // Only one agent can have the spot, and the other must settle beside it and not keep jostling,
    // hence the exact comparison.
    const Vec3 rest = Bot().Position();
    RunFor(0.5f);
    EXPECT_EQ(Bot().Position(), rest);
}

TEST_F(Agents, AreasOfAZoneAreBakedAFrameApartAndAnEmptyOneHasNoPaths)
{
    Place(R"(
- {name: Void, at: [50, 0, 0], size: 8, NavArea: {}}
- {name: Yard, at: [0, 2, 16], size: [20, 4, 8], NavArea: {}})");
    EXPECT_EQ(StatusTo({0, 0, 5}), PathStatus::Complete);
    Bot().SetPosition({0, 0, 16});
    // Yard is placed but not baked yet, so the start has no walkable ground. Two frames are enough
    // for both new areas.
    EXPECT_EQ(StatusTo({5, 0, 16}), PathStatus::Invalid);
    RunFrames(2);
    EXPECT_EQ(StatusTo({5, 0, 16}), PathStatus::Complete);

    Bot().SetPosition({50, 0, 0});
    EXPECT_EQ(StatusTo({51, 0, 0}), PathStatus::Invalid);
}

} // namespace
