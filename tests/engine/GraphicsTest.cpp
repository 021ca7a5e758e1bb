/*
 * Checks the parts that feed the renderer: materials, mesh bounds and their lookup, generated
 * textures, cameras, skies, particles and trails. Nothing is compared as a rendered frame; scenes
 * are placed from YAML, run for some frames or seconds, and then asked for their state. The
 * expected numbers follow from the geometry or timing in the scene. Where no such number exists,
 * as for the mesh grid and the texture patterns, the result is held against a plain search or
 * against its own repeat.
 */
#include "engine/data/AssetLibrary.h"
#include "engine/device/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/FollowRig.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/Sky.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/Trail.h"
#include "engine/math/RandomGenerator.h"
#include "tests/support/Allocations.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

namespace engine {
namespace {

using Graphics = EngineTest;

TEST_F(Graphics, AnOwnMaterialTakesTheTintAndLeavesTheSharedOneAlone)
{
    Place(R"([{name: A, Mesh: {material: Brick, color: [1, 0.5, 0]}}, {name: B, Mesh: {material: Brick}}])");
    auto& mesh = Named<Mesh>("A");
    // Making the material its own moves the mesh's tint into it and leaves the mesh white. If both
    // kept the tint, it would be applied twice.
    Material& own = mesh.OwnMaterial();
    EXPECT_EQ(own.color, (Color{1, 0.5f, 0}));
    EXPECT_EQ(mesh.color, kWhite);
    EXPECT_EQ(own.mainTexture, mesh.material->mainTexture);

    TweenAlpha(own, 0, 0.5f);
    // Changed after the copy was made, so B, which still uses the shared material, shows the
    // offset and A does not.
    mesh.material->SetTextureOffset("_MainTex", {0, 0.25f});
    RunFor(0.6f);
    EXPECT_EQ(mesh.Look().color, (Color{1, 0.5f, 0, 0}));
    EXPECT_EQ(mesh.Look().textureOffset.y, 0);
    EXPECT_EQ(Named<Mesh>("B").Look().color, kWhite);
    EXPECT_EQ(Named<Mesh>("B").Look().textureOffset.y, 0.25f);
    EXPECT_THROW(own.SetTextureOffset("_Other", {}), std::invalid_argument);
}

TEST_F(Graphics, BoundsFollowAParentWhetherOrNotTheMeshIsOn)
{
    auto& arm = Place("[{name: Arm, children: [{name: Bar, at: [0, 0, 2], size: [1, 2, 4], Mesh: {}}]}]");
    auto& bar = Named<Mesh>("Bar");
    EXPECT_TRUE(IsNear(bar.WorldBounds().Max(), {0.5f, 1, 4}));
    // A quarter turn about the upright carries the bar's place from z = 2 to x = 2 and its length
    // of 4 from z to x, so it now reaches 2 + 2 = 4 along x.
    arm.SetAngles({0, 90, 0});
    EXPECT_TRUE(IsNear(bar.WorldBounds().Max(), {4, 1, 0.5f}));
    bar.SetEnabled(false);
    // The arm is moved while the mesh is off, so its bounds must still be brought up to date: the
    // bar is 2 high, which puts its lowest point at 10 - 1 = 9.
    arm.SetPosition({0, 10, 0});
    EXPECT_TRUE(IsNear(bar.WorldBounds().Min(), {0, 9, -0.5f}));
}

TEST_F(Graphics, TheGridAndTheRosterKnowWhereEveryMeshIsAfterMovesAndSwitches)
{
    // Sizes from a pebble to a floor beyond any level, a place too far out to file, and a moving group.
    Place("[{name: Floor, at: [0, -1, 0], size: [400, 0.1, 400], Mesh: {}},"
          " {name: Plain, at: [0, -2, 0], size: [1.0e6, 0.1, 1.0e6], Mesh: {}},"
          " {name: Lost, at: [2.0e6, 0, 0], size: [1, 1, 1], Mesh: {}},"
          " {name: Pole, at: [3, 5, -3], size: [0.1, 10, 0.1], Mesh: {}},"
          " {name: Cart, children: [{name: Box, at: [0, 0, 1], size: [2, 1, 2], Mesh: {}},"
          "                         {name: Flag, at: [0, 2, 0], size: [0.2, 0.2, 0.2], Mesh: {}}]}]");
    for (int i = 0; i < 60; ++i) {
        SceneObject& pebble = Scenes().Create(fmt::format("Pebble{}", i));
        // The pebbles form 12 columns and 5 rows, from -20 to 20.7 across and from -12 to 9.2
        // deep, with sizes from 0.2 to 5.6.
        pebble.SetPosition({(i % 12) * 3.7f - 20, 0, (i / 12) * 5.3f - 12});
        pebble.SetLocalScale(Vec3(0.2f + (i % 7) * 0.9f));
        pebble.Add<Mesh>();
    }

    MeshGrid& grid = The<Stage>().grid;
    std::vector<Mesh*> found;
    const auto expectSame = [&](Vec3 low, Vec3 high) {
        // The grid may also return meshes that are merely close by, so its answer is narrowed to
        // those that touch the box before it is compared with a search through every mesh.
        grid.Near(low, high, found);
        std::set<Mesh*> touching;
        for (Mesh* mesh : found) {
            const Bounds& bounds = mesh->WorldBounds();
            // Two boxes touch when, along each axis, their centres are no further apart than their
            // half sizes added together.
            if (glm::all(glm::lessThanEqual(glm::abs(bounds.center - (low + high) / 2.0f),
                                            bounds.extents + (high - low) / 2.0f)))
                touching.insert(mesh);
        }
        std::set<Mesh*> expected;
        for (Mesh* mesh : The<Stage>().meshes) {
            const Bounds& bounds = mesh->WorldBounds();
            if (glm::all(glm::lessThanEqual(glm::abs(bounds.center - (low + high) / 2.0f),
                                            bounds.extents + (high - low) / 2.0f)))
                expected.insert(mesh);
        }
        EXPECT_EQ(touching, expected) << "near " << low.x << ", " << low.z;
        EXPECT_EQ(std::set<Mesh*>(found.begin(), found.end()).size(), found.size()) << "each once";
        // Returning nearly everything would also pass the comparison, so the grid has to leave out
        // more than half the meshes as well.
        EXPECT_LT(found.size(), The<Stage>().meshes.size() / 2);
    };
    const auto lookAround = [&] {
        for (float x = -24; x <= 24; x += 4.5f)
            for (float z = -16; z <= 16; z += 5.5f)
                expectSame({x, -0.5f, z}, {x + 3, 2.5f, z + 1.5f});
        // A box with no size, right at the mesh that lies too far out to be filed, which must be
        // found all the same.
        expectSame({2.0e6f, 0, 0}, {2.0e6f, 0, 0});

        // The copies that the drawing culls by follow the meshes, whichever took another's place.
        const MeshRoster& roster = The<Stage>().meshes;
        for (std::size_t i = 0; i < roster.size(); ++i) {
            EXPECT_EQ(roster.BoundsAt(i).center, roster[i].WorldBounds().center) << roster[i].Object().Name();
            EXPECT_EQ(roster.BoundsAt(i).extents, roster[i].WorldBounds().extents)
                << roster[i].Object().Name();
        }
    };
    lookAround();

    SceneObject& cart = Named("Cart");
    for (const Vec3& place : {Vec3(7, 0, 2), Vec3(-13, 1, 9), Vec3(0, 0, -15)}) {
        cart.SetPosition(place);
        cart.Turn({0, 40, 0});
        // Gives the pebble sizes of 21, 1 and 14 in turn, so that it grows and shrinks as well as
        // the cart moving.
        Named("Pebble5").SetLocalScale(Vec3(place.x + 14));
        lookAround();
    }
    Named<Mesh>("Pole").SetEnabled(false);
    Named("Pebble7").SetActive(false);
    Scenes().DestroyNow(Named("Pebble8"));
    lookAround();
    grid.Near({2, 0, -4}, {4, 10, -2}, found);
    EXPECT_EQ(std::ranges::count(found, &Named<Mesh>("Pole")), 0) << "switched off";
}

TEST_F(Graphics, EveryPatternShowsSomethingAndRepeatsWithoutASeam)
{
    for (const auto& [name, pattern] : NamesOf(Pattern{})) {
        Texture texture;
        texture.pattern = pattern;
        texture.resolution = 64;
        const Image image = texture.Paint();
        // At least one pixel has to differ from the first, so a pattern that paints a single flat
        // colour fails.
        EXPECT_THAT(image.pixels, testing::Contains(testing::Ne(image.pixels[0]))) << name;

        // Points on the far edges are the points on the near ones, so noise and cells must agree there.
        float mismatch = 0;
        for (int i = 0; i < 100; ++i) {
            const float along = (static_cast<float>(i) + 0.37f) / 100;
            for (const auto& [from, step] :
                 {std::pair{Vec2(0.003f, along), Vec2(1, 0)}, {{along, 0.003f}, {0, 1}}}) {
                // The second point is one whole repeat further on, so both values should be the
                // same. The differences are added up over 400 comparisons, so even a slight seam
                // along an edge soon passes the limit.
                const PatternPoint here = SamplePattern(texture, from);
                const PatternPoint next = SamplePattern(texture, from + step);
                mismatch += std::abs(here.accent - next.accent) + std::abs(here.tone - next.tone);
            }
        }
        EXPECT_LT(mismatch, 0.05f) << name;
    }
}

TEST_F(Graphics, TheCameraSwitchedOnLastIsShownAndTheMainOneStaysMain)
{
    EXPECT_FALSE(MainCamera());
    Place("[{name: Side, Camera: {}}, {name: Main, Camera: {isMain: true}}, {name: Boss, active: false, "
          "Camera: {}}]");
    // Switching on Boss makes it the camera shown, but MainCamera goes by isMain and stays. Once
    // Main is destroyed, MainCamera falls back to a camera that is not marked at all.
    Named("Boss").SetActive(true);
    EXPECT_EQ(ShownCamera()->Object().Name(), "Boss");
    EXPECT_EQ(MainCamera()->Object().Name(), "Main");
    Named("Boss").SetActive(false);
    EXPECT_EQ(ShownCamera()->Object().Name(), "Main");
    Scenes().DestroyNow(Named("Main"));
    EXPECT_EQ(MainCamera()->Object().Name(), "Side");
}

TEST_F(Graphics, CamerasConvertBetweenTheWorldAndTheScreen)
{
    Device().SetScreenSize({800, 400});
    auto& camera =
        *Place(
             "[{name: Eye, at: [1, 2, 3], turn: [0, 90, 0], Camera: {fieldOfView: 90, orthographicSize: 2}}]")
             .Find<Camera>();
    const Vec3 point{5, 3, 1}; // 4 ahead, 1 up and 2 to the right.
    // At 4 ahead, a field of 90 degrees shows 4 units above the middle, so 1 up is 200 + 200 / 4 =
    // 250 and 2 to the right is 400 + 200 * 2 / 4 = 500. With an orthographic size of 2, the same
    // steps give 300 and 600 at any distance.
    for (const auto& [isOrthographic, pixel] : {std::pair{false, Vec3(500, 250, 4)}, {true, {600, 300, 4}}}) {
        camera.isOrthographic = isOrthographic;
        EXPECT_TRUE(IsNear(camera.WorldToScreen(point), pixel));
        EXPECT_TRUE(IsNear(camera.ScreenToWorld(pixel), point));
        // Dividing by w gives -1 to 1 across the view, which is then shifted and scaled to pixels,
        // so the matrix must agree with WorldToScreen.
        const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
        EXPECT_TRUE(IsNear(Vec3((Vec2(clip) / clip.w + 1.0f) * Vec2(400, 200), 4), pixel));
    }
}

TEST_F(Graphics, TheFollowRigOrbitsAndComesInFrontOfWalls)
{
    auto& eye = Place(R"(
- {name: Eye, FollowRig: {target: Hero, distance: 6, minPitch: 0, maxPitch: 30, verticalAxis: 5}, FollowRigCollision: {}}
- {name: Hero, at: [0, 1, 0]}
- {name: Wall, at: [-3.5, 0, 0], size: [1, 20, 20], BoxCollider: {}})");
    RunFrames(1);
    // An axis of 5 counts as no more than 1, the highest pitch of 30 degrees. At a distance of 6
    // that is 6 * 0.5 = 3 above the hero's height of 1, and 6 * 0.866 = 5.196 behind.
    EXPECT_TRUE(IsNear(eye.Position(), {0, 4, -5.196f}));

    eye.Find<FollowRig>()->horizontalAxis = 450;
    eye.Find<FollowRig>()->verticalAxis = -1;
    RunFrames(1);
    // 450 degrees is a full turn and 90 more, which would put the eye at x = -6. The wall's near
    // face is at -3.5 + 0.5 = -3, so the eye stops 0.3 in front of it.
    EXPECT_TRUE(IsNear(eye.Position(), {-2.7f, 1, 0}, 0.02f));
    EXPECT_TRUE(IsNear(eye.Forward(), kRight));

    eye.Find<FollowRigCollision>()->SetEnabled(false);
    RunFrames(1);
    EXPECT_TRUE(IsNear(eye.Position(), {-6, 1, 0}));
}

TEST_F(Graphics, ASkySetInPlayEndsWithItsScene)
{
    auto& holder = Place("[{name: Air, Atmosphere: {sky: DaySky}}]");
    EXPECT_EQ(CurrentSky()->Name(), "DaySky");
    SetSky(Assets().Find<SkyMaterial>("NightSky"));
    // The scene's own sky was replaced after it was placed, yet removing its holder must clear the
    // replacement too.
    Scenes().DestroyNow(holder);
    EXPECT_FALSE(CurrentSky());
}

TEST_F(Graphics, ABurstStartsWhereItIsPutAndPlaysAgainEachTimeItIsSwitchedOn)
{
    auto& effect =
        Place(R"([{name: Puff, active: false, Particles: {burst: 3, spread: 0, speed: 4, gravity: 8},
                              children: [{name: Inner, Particles: {burst: 2}}]}])");
    auto& particles = *effect.Find<Particles>();
    for (const float x : {5.0f, -5.0f}) {
        effect.SetActive(true);
        // Moved after being switched on but before a frame has run, so the burst must take its
        // place from the first frame and not from the moment of switching on.
        effect.SetPosition({x, 0, 0});
        RunFrames(31);
        // The count takes in the child's particles, 3 + 2. Half a second after leaving, a particle
        // has risen 4 * 0.5 - 8 * 0.25 / 2 = 1.
        ASSERT_EQ(particles.AliveCount(), 5);
        EXPECT_TRUE(IsNear(particles.LookOf(particles.Living()[0]).position, {x, 1, 0}));
        effect.SetActive(false);
    }

    effect.SetActive(true);
    RunFrames(1);
    particles.Clear();
    EXPECT_FALSE(particles.IsAlive());
    particles.Restart();
    RunFrames(1);
    EXPECT_EQ(particles.AliveCount(), 5);
}

TEST_F(Graphics, AnEffectWaitsThroughAPauseAndRemovesItsObjectWhenAllOfItIsOver)
{
    const Ref<SceneObject> effect =
        Place(R"([{name: Puff, Particles: {burst: 1, lifetime: 0.1, destroysObject: true},
        children: [{name: Inner, Particles: {rate: 10, duration: 1, lifetime: 0.5}}]}])");
    // The outer effect is over after 0.1 seconds, but the inner one emits for 1 second and its
    // last particles live 0.5 more. At 1.2 some are left, and the pause must not use up their
    // time; another 0.4 passes the end at 1.5.
    RunFor(1.2f);
    Time().SetScale(0);
    RunFor(2);
    ASSERT_TRUE(effect);
    Time().SetScale(1);
    RunFor(0.4f);
    EXPECT_FALSE(effect);
}

TEST_F(Graphics, EffectsNeitherAllocateNorDrawOnTheGamesChances)
{
    auto& torch =
        Place("[{template: Flame, Trail: {lifetime: 2}}, {template: Updraft}, {template: Explosion}]");
    Random().Seed(3);
    // Two frames go by before the counting starts, so what is allocated on starting up is left out
    // and only steady running is measured.
    RunFrames(2);
    const std::size_t before = AllocationCount();
    for (int frame = 0; frame < 600; ++frame) {
        torch.SetPosition(torch.Position() + kForward);
        // Every fiftieth frame lasts 0.3 seconds, so that many particles are due at once, and even
        // then no memory may be taken.
        RunFrames(1, frame % 50 == 0 ? 0.3f : 0.004f);
    }
    EXPECT_EQ(AllocationCount(), before);
    // A fresh generator with the same seed gives the same first value only if the effects drew
    // none from the shared one in between.
    EXPECT_EQ(Random().Value(), RandomGenerator(3).Value());
}

TEST_F(Graphics, ATrailKeepsItsRecentWayAndForgetsItWhenSwitchedOff)
{
    auto& bullet = Place("[{name: Bullet, Trail: {lifetime: 0.5}}]");
    for (int frame = 1; frame <= 100; ++frame) {
        bullet.SetPosition({0, 0, frame});
        RunFrames(1);
    }
    const auto points = bullet.Find<Trail>()->Points();
    // The z of each point is the number of its frame. Half a second is about 30 frames, so the
    // oldest point left after frame 100 is from about frame 71.
    EXPECT_NEAR(points.front().position.z, 71, 1.5f);
    EXPECT_EQ(points.back().position.z, 100);

    bullet.SetActive(false);
    bullet.SetActive(true);
    EXPECT_TRUE(bullet.Find<Trail>()->Points().empty());
}

TEST_F(Graphics, DataThatCannotBeDrawnIsRefused)
{
    // Each entry pairs a faulty component with a word its error must contain, so a refusal for
    // some other reason does not pass. A rate of 1000 for 60 seconds would keep 60000 particles
    // alive, far above the 2000 named in the message.
    for (const auto& [component, reason] : {
             std::pair{"Mesh: {material: {tileSize: 0}}", "tileSize"},
             {"Mesh: {material: {mainTexture: {count: 2.5}}}", "count"},
             {"Mesh: {material: {mainTexture: {resolution: 100000}}}", "resolution"},
             {"Camera: {nearClip: 500}", "nearClip"},
             {"Particles: {speed: [3, 1]}", "reversed"},
             {"Particles: {rate: 1000, lifetime: 60}", "2000"},
             {"Particles: {rate: 1000, duration: -5}", "duration"},
         }) {
        EXPECT_THAT([&] { Place(fmt::format("[{{name: Bad, {}}}]", component)); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(reason)));
    }
}

} // namespace
} // namespace engine
