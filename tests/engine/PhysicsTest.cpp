/*
 * Runs small physics scenes frame by frame and checks where bodies end up, which contacts are
 * reported and what ray and overlap queries find. A Runner drives a capsule by setting its
 * velocity, and a Witness records the names passed to its contact hooks. Tests place colliders as
 * YAML, add these two where needed, let time pass and compare. Many expected values follow from
 * the sizes in the YAML, the capsule's radius of 0.3 and a gravity of 28, so changing one of these
 * shifts them.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Behaviour.h"
#include "tests/support/Allocations.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

using namespace engine;

namespace {

using Names = std::vector<std::string>;

constexpr float kRunSpeed = 7.5f;

/// Sets its body's level velocity on every frame, as the game's character does.
struct Runner final : Behaviour {
    Vec3 run{0};

    RigidBody& Body() const { return *Object().Find<RigidBody>(); }
    // The vertical speed is passed through untouched; setting it as well would cancel gravity.
    void OnFrame() override { Body().SetVelocity({run.x, Body().Velocity().y, run.z}); }
};

/// Notes the names of what it meets.
struct Witness final : Behaviour {
    Names entered;
    Names exited;
    Names collided;
    int stays = 0;
    std::function<void(Collider&)> onEnter = [](Collider&) {};

    void OnTriggerEntered(Collider& other) override
    {
        // The name is noted before the hook runs, since a hook may destroy the other object.
        entered.push_back(other.Object().Name());
        onEnter(other);
    }
    void OnTriggerStayed(Collider&) override { ++stays; }
    void OnTriggerExited(Collider& other) override { exited.push_back(other.Object().Name()); }
    void OnCollided(Collider& other) override { collided.push_back(other.Object().Name()); }
};

class Physics : public EngineTest {
protected:
    /// The top of the floor is at height 0.
    static void PlaceFloor()
    {
        Place("- {name: Floor, at: [0, -0.5, 0], size: [200, 1, 200], BoxCollider: {}}");
    }

    // The capsule is 1.6 high and centred at 0.8, so the object's origin is at its foot: a height
    // of 0 means standing on the floor, and a wall stops the origin 0.3 short.
    static Runner& PlaceRunner(Vec3 at, Vec3 run = Vec3(0))
    {
        Runner& runner = Place(R"(
- name: Runner
  CapsuleCollider: {center: [0, 0.8, 0], radius: 0.3, height: 1.6}
  RigidBody: {isRotationFrozen: true, friction: 0})")
                             .Add<Runner>();
        runner.SetPosition(at);
        runner.run = run;
        runner.Body().SetVelocity(run);
        return runner;
    }

    static SceneObject& PlaceShot()
    {
        return Place(
            "- {name: Shot, size: 0.2, SphereCollider: {isTrigger: true}, RigidBody: {isKinematic: true}}");
    }

    static void Clear() { Scenes().DestroyNow(Named("Runner")); }
};

TEST_F(Physics, CapsuleRunsOverTilesWithoutAHop)
{
    // The tiles are 1 wide, so x = 0.5 is the seam between two rows, and the straight run follows
    // it all the way. Starting at z = 500 adds the coarser float rounding found far from the
    // origin.
    for (int x = -1; x < 12; ++x)
        Place(fmt::format("- {{name: Tile, at: [{}, -0.5, 500], BoxCollider: {{}}, repeat: {{count: 20, "
                          "step: [0, 0, 1]}}}}",
                          x));
    for (const Vec3& heading : {Vec3(0, 0, 1), Vec3(0.6f, 0, 0.8f)}) {
        const Vec3 start{0.5f, 0, 500};
        Runner& runner = PlaceRunner(start, heading * kRunSpeed);
        for (int frame = 1; frame <= 120; ++frame) {
            if (frame == 50)
                runner.SetPosition(runner.Position() + kUp * 0.45f);
            RunFrames(1);
            ASSERT_TRUE(IsNear(Flat(runner.Position()), start + runner.run * (frame * kFrame), 0.01f))
                << frame;
            // The lift of 0.45 takes sqrt(0.9 / 28), about 0.18 seconds or 11 frames, to fall
            // back, so height is not checked from frame 50 to 62.
            if (frame < 50 || frame > 62) {
                ASSERT_NEAR(runner.Position().y, 0, 0.001f) << frame;
            }
        }
        Clear();
    }
}

TEST_F(Physics, CapsuleSlidesAlongAndDownAWallOfBlocksWithoutSticking)
{
    PlaceFloor();
    for (int y = 0; y < 6; ++y)
        Place(fmt::format("- {{name: Block, at: [1.5, {}.5, 0], BoxCollider: {{}}, repeat: {{count: 12, "
                          "step: [0, 0, 1]}}}}",
                          y));
    Runner& runner = PlaceRunner({0, 4, 0}, {6, 0, 4});

    for (int frame = 1; frame <= 120; ++frame) {
        RunFrames(1);
        // The blocks' near face is at 1.5 - 0.5 = 1, which leaves the capsule at 0.7.
        ASSERT_LE(runner.Position().x, 0.701f);
        // Falling 4 takes sqrt(8 / 28), about 0.53 seconds or just over 32 frames; pressing
        // against the wall must not add to that.
        if (frame == 33) { // As long as a free fall takes.
            EXPECT_NEAR(runner.Position().y, 0, 0.001f);
        }
    }
    // Nor may the wall cost speed along it: 4 a second for 120 frames gives z = 8.
    EXPECT_TRUE(IsNear(runner.Position(), {0.7f, 0, 8}, 0.01f));
}

TEST_F(Physics, LongFallEndsOnAThinFloor)
{
    Place("- {name: Floor, at: [0, -0.05, 0], size: [4, 0.1, 4], BoxCollider: {}}");
    for (const float height : {3.0f, 77.0f, 900.0f}) {
        Runner& runner = PlaceRunner({0, height, 0});
        const Witness& witness = runner.Object().Add<Witness>();
        // From 900 the fall lasts about 481 frames and ends near 224 a second. That is 3.7 per
        // frame against a floor 0.1 thick, so testing only the position after each step could miss
        // it.
        for (int frame = 0; frame < 500; ++frame) {
            RunFrames(1);
            ASSERT_GE(runner.Position().y, -0.001f);
        }
        EXPECT_TRUE(IsNear(runner.Position(), Vec3(0)));
        EXPECT_EQ(witness.collided, Names{"Floor"});
        Clear();
    }
}

TEST_F(Physics, StandingCapsuleDoesNotCreep)
{
    Place(R"(
- {name: Ramp, turn: [30, 20, 0], size: [6, 1, 6], BoxCollider: {}}
- {name: Brink, at: [20, 0, 0], size: 2, BoxCollider: {}}
- {name: Dome, at: [40, 0, 0], size: 3, SphereCollider: {}})");
    // The second place is 0.12 beyond the brink's edge at 21, so the round end of the capsule
    // rests on the edge; the third is 0.5 to the side of the dome's top.
    for (const float x : {0.0f, 21.12f, 40.5f}) {
        Runner& runner = PlaceRunner({x, 2, 0});
        RunFor(1);
        const Vec3 rest = runner.Position();
        RunFor(5);
        // Compared exactly, because a tiny creep on each step could pass a tolerance.
        EXPECT_EQ(runner.Position(), rest) << x;
        EXPECT_NEAR(rest.x, x, 0.01f);
        Clear();
    }
}

TEST_F(Physics, CapsuleRunsUpARampButNotUpASteepSlope)
{
    PlaceFloor();
    Place(R"(
- {name: Ramp, at: [0, 0, 4], turn: [-25, 0, 0], size: [3, 0.2, 12], BoxCollider: {}}
- {name: Slope, at: [9, 0, 4], turn: [-60, 0, 0], size: [3, 0.2, 12], BoxCollider: {}})");
    Runner& runner = PlaceRunner(Vec3(0), kForward * kRunSpeed);
    EXPECT_TRUE(RunUntil([&] { return runner.Position().y > 2; }, 1.3f));
    runner.SetPosition({9, 0, 0});
    // The runner still pushes forward through its run. The upward speed left from the ramp must
    // go, since OnFrame would keep it and carry the runner up.
    runner.Body().SetVelocity(Vec3(0));
    EXPECT_FALSE(RunUntil([&] { return runner.Position().y > 0.1f; }, 2));
}

TEST_F(Physics, RiderKeepsItsPlaceOnAPlatformWhetherItsChildOrNot)
{
    for (const bool isChild : {true, false}) {
        // Frames out of step with the physics show whether rider and platform are placed for the
        // same moment. Even at 144 a second, 400 frames last 2.8 seconds, long enough to see the
        // platform turn back.
        for (const float frameTime : {kFrame, 1.0f / 47, 1.0f / 144}) {
            SceneObject& platform = Place("- {name: Lift, children: [{name: Deck, at: [0, -0.5, 0], size: "
                                          "[4, 1, 4], BoxCollider: {}}]}");
            Runner& runner = PlaceRunner({1, 0, 0});
            RunFrames(10, frameTime);
            if (isChild)
                runner.Object().SetParent(platform);
            TweenPosition(platform, {6, 3, 2}, 1).WithLoops(kForever, Loop::Yoyo);
            for (int frame = 0; frame < 400; ++frame) {
                RunFrames(1, frameTime);
                ASSERT_TRUE(IsNear(runner.Position() - platform.Position(), {1, 0, 0}, 0.003f))
                    << isChild << ' ' << frameTime << ' ' << frame;
            }
            Clear();
            Scenes().DestroyNow(platform);
        }
    }
}

TEST_F(Physics, TweenedColliderPushesButNeverThroughTheScenery)
{
    Place(R"(
- {name: Floor, at: [0, -0.05, 0], size: [40, 0.1, 40], BoxCollider: {}}
- {name: Wall, at: [5.05, 2, 0], size: [0.1, 4, 40], BoxCollider: {}}
- {name: Ram, at: [-2, 1, 0], size: 2, BoxCollider: {}}
- {name: Press, at: [-10, 5, 0], size: [6, 4, 6], BoxCollider: {}})");
    Runner& runner = PlaceRunner(Vec3(0));

    TweenPosition(Named("Ram"), Axis::X, 2, 1).WithEase(Ease::Linear);
    RunFor(1.2f);
    EXPECT_TRUE(IsNear(runner.Position(), {3.3f, 0, 0}, 0.01f));

    // The ram's face now heads for 6, past the wall's near face at 5, so the runner is squeezed.
    // It belongs at 4.7, and beyond 4.8 it would be sinking into the wall.
    TweenPosition(Named("Ram"), Axis::X, 5, 0.5f);
    EXPECT_FALSE(RunUntil([&] { return runner.Position().x > 4.8f; }, 1));

    runner.SetPosition({-10, 0, 0});
    // The press is 4 high, so at y = 1 its underside is at -1, below the top of the floor.
    TweenPosition(Named("Press"), Axis::Y, 1, 0.5f);
    EXPECT_FALSE(RunUntil([&] { return runner.Position().y < -0.01f; }, 2));
}

TEST_F(Physics, MotionIsEvenAtAnyFrameRateAndImmediateInStepWithIt)
{
    PlaceFloor();
    Runner& runner = PlaceRunner(Vec3(0), {0, 0, kRunSpeed});
    RunFrames(1);
    EXPECT_NEAR(runner.Position().z, kRunSpeed * kFrame, 1e-4f);

    // At 144 a second a frame should move 0.052, less than half of a step's 0.125, so the position
    // shown has to be blended between steps.
    for (const float rate : {59.7f, 60.4f, 144.0f, 45.0f}) {
        runner.SetPosition(Vec3(0));
        RunFrames(20, 1 / rate);
        for (int frame = 0; frame < 300; ++frame) {
            const float before = runner.Position().z;
            RunFrames(1, 1 / rate);
            // A frame that shows a whole step in place of its own length is out by less than this.
            ASSERT_NEAR(runner.Position().z - before, kRunSpeed / rate, 0.012f) << rate << ' ' << frame;
        }
    }
}

TEST_F(Physics, TriggerEntersStaysAndExitsOnce)
{
    PlaceFloor();
    // A contact can end by running off, by being placed elsewhere, by switching the visitor off,
    // by disabling the zone's collider or by the zone ceasing to be a trigger. Each must give
    // exactly one exit.
    const std::function<void(Runner&, Collider&)> waysOut[] = {
        [](Runner& runner, Collider&) { runner.run = kForward * kRunSpeed; },
        [](Runner& runner, Collider&) {
            runner.SetPosition({30, 0, 0});
        },
        [](Runner& runner, Collider&) { runner.Object().SetActive(false); },
        [](Runner&, Collider& zone) { zone.SetEnabled(false); },
        [](Runner&, Collider& zone) { zone.isTrigger = false; },
    };
    for (const auto& leave : waysOut) {
        SceneObject& zone = Place("- {name: Zone, at: [0, 1, 0], size: 2, BoxCollider: {isTrigger: true}}");
        const Witness& witness = zone.Add<Witness>();
        Runner& runner = PlaceRunner(Vec3(0));
        RunFrames(200);
        // The first of the 200 frames reports the entry, and the other 199 report a stay.
        EXPECT_EQ(witness.stays, 199);

        leave(runner, *zone.Find<Collider>());
        RunFor(1);
        EXPECT_EQ(witness.entered, Names{"Runner"});
        EXPECT_EQ(witness.exited, Names{"Runner"});
        Clear();
        Scenes().DestroyNow(zone);
    }
}

TEST_F(Physics, PairsNeedABodyAndTheLayerTableAndReachTheBodysObject)
{
    Place(R"(
- name: Body
  RigidBody: {isKinematic: true}
  children: [{name: Feeler, layer: Projectile, SphereCollider: {isTrigger: true}}]
- {name: Solid, BoxCollider: {}}
- {name: Bot, layer: Bot, CapsuleCollider: {isTrigger: true}}
- {name: Volume, layer: Volume, BoxCollider: {isTrigger: true}})");
    const Witness& body = Named("Body").Add<Witness>();
    const Witness& feeler = Named("Feeler").Add<Witness>();
    const Witness& bot = Named("Bot").Add<Witness>();
    RunFrames(2);
    // Volume overlaps the feeler too, but their layers do not meet. Bot also overlaps Solid, yet
    // with no body on either side it hears only of the feeler.
    EXPECT_EQ(feeler.entered, (Names{"Solid", "Bot"}));
    EXPECT_EQ(body.entered, feeler.entered);
    EXPECT_EQ(bot.entered, Names{"Feeler"});
}

TEST_F(Physics, HookMayTakeItsColliderAway)
{
    Place("- {name: Zone, BoxCollider: {isTrigger: true}}\n- {name: Later, BoxCollider: {isTrigger: true}}");
    Witness& zone = Named("Zone").Add<Witness>();
    const Witness& later = Named("Later").Add<Witness>();
    struct Case {
        void (*takeAway)(Collider&);
        Names exits;
    };
    // A shot that is disabled or switched off still counts as leaving, so its exit is told; for a
    // destroyed one no exit is expected.
    for (const auto& [takeAway, exits] :
         {Case{[](Collider& shot) { shot.SetEnabled(false); }, {"Shot"}},
          Case{[](Collider& shot) { shot.Object().SetActive(false); }, {"Shot"}},
          Case{[](Collider& shot) { Scenes().DestroyNow(shot.Object()); }, {}}}) {
        zone.onEnter = takeAway;
        PlaceShot();
        RunFrames(3);
        EXPECT_EQ(std::exchange(zone.entered, {}), Names{"Shot"});
        EXPECT_EQ(std::exchange(zone.exited, {}), exits);
    }
    // Later overlaps the shot as well, but must not be told of a contact that the hook on Zone has
    // already ended.
    EXPECT_TRUE(later.entered.empty() && later.exited.empty());
}

TEST_F(Physics, PooledShotIsToldAtAThinWallAndNotOnItsWayToTheMuzzle)
{
    Place(R"(
- {name: Behind, at: [0, 0, 5], BoxCollider: {}}
- {name: Mist, at: [0, 0, 20], BoxCollider: {isTrigger: true}}
- {name: Wall, at: [0, 0, 31.01], size: [9, 9, 0.02], BoxCollider: {}}
- {name: Beyond, at: [0, 0, 32], BoxCollider: {}})");
    SceneObject& shot = PlaceShot();
    RigidBody& body = *shot.Find<RigidBody>();
    Witness& witness = shot.Add<Witness>();
    witness.onEnter = [&](Collider& other) {
        if (other.isTrigger)
            return;
        // The wall's near face is at 31 and the shot's radius is 0.1, so the hook must see it
        // where it touches, at 30.9, and not where the step would end.
        EXPECT_TRUE(IsNear(shot.Position(), {0, 0, 30.9f}, 0.005f));
        shot.SetActive(false);
    };
    shot.SetPosition(Vec3(0));

    for (const float speed : {40.0f, 400.0f}) {
        shot.SetActive(true);
        EXPECT_EQ(body.Velocity(), Vec3(0));
        // Being placed is not flying: the first jump, from 0 to 10, passes Behind, and the second,
        // back from 30.9, passes Mist. Neither may be reported.
        shot.SetPosition({0, 0, 10});
        body.SetVelocity(kForward * speed);
        RunFor(21 / speed + 2 * kFrame);
        EXPECT_EQ(std::exchange(witness.entered, {}), (Names{"Mist", "Wall"}));
    }
}

TEST_F(Physics, FireballFliesTheSameArcEachTime)
{
    SceneObject& ball =
        Place("- {name: Ball, SphereCollider: {isTrigger: true}, RigidBody: {startVelocity: [2, 14, 0]}}");
    PlaceFloor();
    for (int flight = 0; flight < 2; ++flight) {
        ball.SetActive(true);
        ball.SetPosition({0, -2, 0});
        RunFrames(30);
        // After half a second x is 2 * 0.5 = 1. The plain formula gives -2 + 7 - 3.5 = 1.5 for y;
        // adding gravity before the move in each of 30 steps takes off about 0.12 more.
        EXPECT_TRUE(IsNear(ball.Position(), {1, 1.38f, 0}, 0.01f));
        ball.SetActive(false);
    }
}

TEST_F(Physics, ShardHangsUntilReleasedThenTumblesToRest)
{
    PlaceFloor();
    SceneObject& shard = Place(R"(
- {name: Shard, at: [0, 5, 0], turn: [25, 10, 35], size: [1, 0.1, 0.6], BoxCollider: {enabled: false},
   RigidBody: {hasGravity: false, bounce: 0.3}})");
    RunFor(1);
    EXPECT_EQ(shard.Position(), Vec3(0, 5, 0));

    shard.Find<RigidBody>()->hasGravity = true;
    shard.Find<Collider>()->SetEnabled(true);
    RunFor(4);
    const Vec3 rest = shard.Position();
    RunFor(4);
    EXPECT_NEAR(rest.y, 0.05f, 0.005f);
    EXPECT_TRUE(IsNear(shard.Position(), rest, 0.005f));
}

TEST_F(Physics, BounceGivesBackItsShareOfTheSpeed)
{
    PlaceFloor();
    const RigidBody& ball =
        *Place("- {name: Ball, at: [0, 8.5, 0], SphereCollider: {}, RigidBody: {bounce: 0.5}}")
             .Find<RigidBody>();
    ASSERT_TRUE(RunUntil([&] { return ball.Velocity().y > 0; }));
    // The centre falls from 8.5 to 0.5 and lands at sqrt(2 * 28 * 8), about 21.2; half of that
    // comes back, about 10.6.
    EXPECT_NEAR(ball.Velocity().y, std::sqrt(2 * 28 * 8.0f) / 2, 0.3f);
}

TEST_F(Physics, QueriesSeeTheirMaskAsItStandsNow)
{
    Place(R"(
- {name: Around, size: 3, BoxCollider: {}}
- {name: Far, at: [0, 0, 150], turn: [0, 45, 0], size: [2, 50, 2], layer: Ground, BoxCollider: {}}
- {name: Near, at: [0, 0, 5], size: 2, SphereCollider: {isTrigger: true}})");
    const LayerMask ground{1 << 3};

    EXPECT_EQ(CastRay(Vec3(0), {0, 0, 9}, 200).value().collider->Object().Name(), "Near");
    EXPECT_TRUE(IsNear(CastRay(Vec3(0), kForward, 200).value().point, {0, 0, 4}));
    // Far's turned corner is sqrt(2) in front of its centre at 150; half a unit to the side, the
    // slanted face lies 0.5 further back.
    EXPECT_NEAR(CastRay({0.5f, 3, 0}, kForward, 200, ground).value().distance, 150.5f - std::sqrt(2.0f),
                1e-3f);
    EXPECT_FALSE(CastRay(Vec3(0), kForward, 3.9f));
    // Passes 1.13 from the sphere's middle line: inside its bounding box, but outside its radius
    // of 1.
    EXPECT_FALSE(CastRay({0.8f, 0.8f, 2}, kForward, 20));
    EXPECT_FALSE(CastRay({0, 0, 2}, Vec3(0), 20));

    EXPECT_TRUE(AnyInSphere({0, 1.8f, 0}, 0.32f));
    EXPECT_FALSE(AnyInSphere({0, 1.8f, 0}, 0.32f, ground));
    // The face was 0.3 away, within 0.32, but the corner is 0.3 * sqrt(2) = 0.42 away.
    EXPECT_FALSE(AnyInSphere({1.8f, 1.8f, 0}, 0.32f));
    EXPECT_TRUE(AnyInBox({0, 0, 150}, Vec3(0.1f)));
    EXPECT_FALSE(AnyInBox({1.2f, 0, 151.2f}, Vec3(0.1f)));

    // No frame runs between these changes and the queries, so a move or a switch-off has to show
    // at once.
    Named("Far").SetPosition({0, 0, -4});
    std::array<Ref<Collider>, 2> two;
    EXPECT_EQ(FindInSphere(Vec3(0), 5).size(), 3U);
    EXPECT_EQ(FindInSphere(Vec3(0), 5, kAllLayers, two).size(), 2U);
    Named("Far").SetActive(false);
    EXPECT_TRUE(FindInSphere(Vec3(0), 5, ground).empty());
}

TEST_F(Physics, AColliderOnALayerOfItsOwnIsSeenOnlyThereAndRidesWithItsObject)
{
    Place(R"(
- name: Cart
  at: [0, 0, 5]
  children: [{name: Crate, at: [0, 1, 0], size: 2}])");
    auto box = std::make_unique<BoxCollider>();
    box->SetOwnLayer(3);
    auto& crate = static_cast<Collider&>(Named("Crate").Add(std::move(box)));
    const LayerMask own{1 << 3};
    const LayerMask objects{1 << 0};

    EXPECT_EQ(crate.Layer(), 3);
    EXPECT_FALSE(CastRay({0, 1, 0}, kForward, 20, objects));
    EXPECT_FALSE(AnyInSphere({0, 1, 5}, 0.5f, objects));
    EXPECT_NEAR(CastRay({0, 1, 0}, kForward, 20, own).value().distance, 4, 1e-4f);
    EXPECT_EQ(FindInSphere({0, 1, 5}, 0.5f, own).size(), 1U);

    Named("Cart").SetPosition({0, 0, 9});
    EXPECT_NEAR(CastRay({0, 1, 0}, kForward, 20, own).value().distance, 8, 1e-4f);
    // The crate's near face was 1 in front of its centre at 9; doubling the depth makes that 2, so
    // the distance drops from 8 to 7.
    Named("Cart").SetLocalScale({1, 1, 2});
    EXPECT_NEAR(CastRay({0, 1, 0}, kForward, 20, own).value().distance, 7, 1e-4f);
}

TEST_F(Physics, AColliderThatCreepsIsFoundWhereItIsWhetherOrNotTheTreeFilesItAgain)
{
    SceneObject& block = Place("- {name: Block, BoxCollider: {}}");
    const auto meetsAt = [](float x) { return CastRay({x, 0, -5}, kForward, 10).has_value(); };
    ASSERT_TRUE(meetsAt(0));
    // First filed just as it is, then with some room about it to move in, then again once it leaves that.
    for (const float at : {0.2f, 0.3f, 0.4f, 0.6f, 0.61f, -0.6f}) {
        SCOPED_TRACE(at);
        block.SetPosition({at, 0, 0});
        // The block reaches 0.5 to each side, so probes at 0.45 and 0.55 pin down both edges.
        EXPECT_TRUE(meetsAt(at + 0.45f));
        EXPECT_TRUE(meetsAt(at - 0.45f));
        EXPECT_FALSE(meetsAt(at + 0.55f));
        EXPECT_FALSE(meetsAt(at - 0.55f));
    }
}

TEST_F(Physics, RaysThatPassACornerMissIt)
{
    Place("- {name: Block, size: 2, BoxCollider: {}}");
    for (int x = -20; x <= 20; ++x) {
        for (int y = -20; y <= 20; ++y) {
            const Vec3 onFront{x * 0.07f, y * 0.07f, -1};
            const Vec3 eye{0.3f, 0.2f, -4};
            // The face reaches 1: 14 * 0.07 = 0.98 hits it and 15 * 0.07 = 1.05 does not. The eye
            // is within the face's outline, so a ray that misses the front spreads outwards and
            // cannot strike a side.
            ASSERT_EQ(CastRay(eye, onFront - eye, 9).has_value(), std::abs(x) <= 14 && std::abs(y) <= 14);
        }
    }
}

TEST_F(Physics, RunningAllocatesNothing)
{
    Place(R"(
- {name: Tile, at: [0, -0.5, 0], BoxCollider: {}, repeat: {count: 60, step: [0, 0, 1]}}
- {name: Zone, at: [0, 1, 0], BoxCollider: {isTrigger: true}, repeat: {count: 10, step: [0, 0, 4]}})");
    Runner& runner = PlaceRunner(Vec3(0), kForward * kRunSpeed);
    // These frames are left out of the count. In the 300 that follow the runner covers 37.5, past
    // the last zone at 36 and still on the tiles, so entries, exits and queries are all counted.
    RunFrames(5);
    const std::size_t before = AllocationCount();
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        ASSERT_TRUE(AnyInSphere(runner.Position(), 0.3f) && CastRay(runner.Position() + kUp, -kUp, 2));
    }
    EXPECT_EQ(AllocationCount(), before);
}

} // namespace
