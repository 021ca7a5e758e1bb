/*
 * Renders small scenes offscreen and checks light, depth, blending, particles, textures, haze and
 * sprites by the colour at chosen points of the world. Seen projects such a point through the
 * shown camera and reads that pixel from a new photograph, so a scene with a camera must be placed
 * first, and a change to it shows at the next call. Colours are picked so that each contribution
 * has its own channel. The shape test needs no display and checks the models' triangles by sums
 * over their corners.
 */
#include "host/Display.h"

#include "engine/data/AssetLibrary.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Sky.h"
#include "engine/graphics/Texture.h"
#include "host/scene/Geometry.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace host {
namespace {

class Drawing : public EngineTest {
protected:
    /// What a fresh picture shows where `point` of the world falls.
    Vec3 Seen(Vec3 point)
    {
        // The conversion drops the fraction of the pixel, and the point has to fall inside the
        // picture. Whatever is nearest along that line is what gets read, not necessarily
        // something at the point itself.
        const glm::ivec2 pixel(engine::ShownCamera()->WorldToScreen(point));
        return display.Photograph().At(pixel.x, pixel.y).ToVector();
    }

    static constexpr float kTolerance = 0.03f;

    Display& display =
        theEngine.Make<Display>(theEngine, WindowOptions{.width = 320, .height = 180, .isOffscreen = true});
};

TEST_F(Drawing, TheSunLightsAFloorExceptInAShadowAndALampAddsToIt)
{
    Place(R"(
- name: Eye
  at: [0, 4, -7]
  turn: [30, 0, 0]
  Camera: {}
  Atmosphere: {sky: {sunHeight: 90, sunlight: [0.5, 0, 0], skyLight: [0, 0.5, 0]}}
- {name: Floor, at: [0, -0.5, 0], size: [30, 1, 30], Mesh: {}}
- {name: Roof, at: [-3, 12, 0], size: 2, Mesh: {}}
- {name: Lamp, at: [3, 1, 0], Light: {color: "#0000ff", range: 3}})");
    // Red is the sun and green the sky. With the sun straight overhead the roof's shadow covers x
    // from -4 to -2, so -1 gets both and -3 the sky alone. The lamp is 4.1 away from the first
    // point, beyond its range of 3.
    EXPECT_TRUE(IsNear(Seen({-1, 0, 0}), {0.5f, 0.5f, 0}, kTolerance));
    EXPECT_TRUE(IsNear(Seen({-3, 0, 0}), {0, 0.5f, 0}, kTolerance))
        << "the roof is out of view, not its shadow";
    EXPECT_GT(Seen({3, 0, 0}).b, 0.6f);

    Named("Roof").SetActive(false);
    Named("Lamp").SetActive(false);
    for (const float x : {-3.0f, 3.0f})
        EXPECT_TRUE(IsNear(Seen({x, 0, 0}), {0.5f, 0.5f, 0}, kTolerance));
}

TEST_F(Drawing, NearHidesFarAndWhatIsSeeThroughBlends)
{
    Place(R"(
- {name: Eye, Camera: {}}
- {name: Near, at: [0, 0, 4], size: 2, Mesh: {material: Glow, color: "#ff0000"}}
- {name: Far, at: [0, 0, 8], size: [30, 4, 1], Mesh: {material: Glow, color: "#0000ff"}}
- {name: Beam, at: [3, 0, 6], Mesh: {material: Beam, color: "#00ff00"}}
- {name: Spark, at: [-3, 0, 6], Particles: {burst: 1, speed: 0, size: 1, sprite: disc, colors: ["#ffff00"]}})");
    // One frame lets the particle burst come out before the picture is taken.
    RunFrames(1);
    EXPECT_TRUE(IsNear(Seen({0, 0, 4}), {1, 0, 0}, kTolerance));
    // The beam adds its green to the blue behind it, whereas the spark below replaces the blue
    // with its own yellow.
    EXPECT_TRUE(IsNear(Seen({3, 0, 6}), {0, 1, 1}, kTolerance));
    EXPECT_TRUE(IsNear(Seen({-3, 0, 6}), {1, 1, 0}, kTolerance));

    Named<engine::Mesh>("Near").OwnMaterial().color.a = 0.25f;
    // A quarter of red over three quarters of the blue behind.
    EXPECT_TRUE(IsNear(Seen({0, 0, 4}), {0.25f, 0, 0.75f}, kTolerance));
}

TEST_F(Drawing, ParticlesFadeAsTheyComeNearTheLens)
{
    Place(R"(
- {name: Eye, Camera: {}}
- {name: Far, at: [0, 0, 8], size: [30, 8, 1], Mesh: {material: Glow, color: "#0000ff"}}
- {name: NearPuff, at: [0, -0.5, 1.4], Particles: {burst: 1, shape: sphere, glow: 1, speed: 0, size: 1, colors: ["#ff0000"]}}
- {name: FarPuff, at: [-4, 0, 6], Particles: {burst: 1, shape: sphere, glow: 1, speed: 0, size: 1, colors: ["#ff0000"]}}
- {name: NearSpark, at: [0, 0.3, 1], Particles: {burst: 1, speed: 0, size: 1, sprite: disc, colors: ["#ff0000"]}}
- {name: FarSpark, at: [4, 0, 6], Particles: {burst: 1, speed: 0, size: 1, sprite: disc, colors: ["#ff0000"]}})");
    RunFrames(1);
    for (const Vec3& far : {Vec3(-4, 0, 6), Vec3(4, 0, 6)})
        EXPECT_TRUE(IsNear(Seen(far), {1, 0, 0}, kTolerance)) << far.x;
    // The two near ones sit below and above the middle of the view, so that neither lies over the
    // other's centre.
    for (const Vec3& near : {Vec3(0, -0.5f, 1.4f), Vec3(0, 0.3f, 1)}) {
        const Vec3 seen = Seen(near);
        EXPECT_GT(seen.b, 0.7f) << near.y;
        EXPECT_GT(seen.r, 0.02f) << near.y << ": faded, not gone";
    }
}

TEST_F(Drawing, ATextureKeepsItsSizeScrollsAndCanBeSwapped)
{
    Place(R"(
- {name: Eye, Camera: {}}
- name: Wall
  at: [0, 0.7, 6.5]
  size: [9, 23, 1]
  Mesh: {material: {like: Glow, mapping: world, tileSize: 2, mainTexture: {pattern: stripes, count: 1, accent: "#000000"}}}
)");
    // A tile of 2 holds one dark and one light stripe, each a metre high, so black and white
    // alternate at every step of 1. The wall's height of 23 and its centre at 0.7 would spoil this
    // if the pattern were stretched or placed by the wall.
    for (const float y : {-2.5f, -0.5f, 1.5f}) {
        EXPECT_TRUE(IsNear(Seen({0, y, 6}), Vec3(0), kTolerance)) << y;
        EXPECT_TRUE(IsNear(Seen({0, y + 1, 6}), Vec3(1), kTolerance)) << y;
    }

    engine::Material& material = *Named<engine::Mesh>("Wall").material;
    // The half tile moves the stripes by one metre, turning black at 1.5 to white. The thousand
    // whole tiles change nothing, but show that a long scroll keeps the pattern exact.
    material.SetTextureOffset("_MainTex", {0, 1000.5f});
    EXPECT_TRUE(IsNear(Seen({0, 1.5f, 6}), Vec3(1), kTolerance));
    material.mainTexture = engine::Assets().Find<engine::Texture>("Grass");
    EXPECT_LT(Seen({0, 1.5f, 6}).b, 0.5f);
}

TEST_F(Drawing, DistanceFadesIntoTheSkyThatIsSet)
{
    Place(R"(
- {name: Eye, Camera: {}, Atmosphere: {sky: DaySky}}
- {name: Tower, at: [0, 0, 300], size: 80, Mesh: {material: Red}})");
    for (const char* name : {"DaySky", "NightSky"}) {
        engine::SetSky(engine::Assets().Find<engine::SkyMaterial>(name));
        const Vec3 haze = engine::CurrentSky()->horizon.ToVector();
        // The tower's front is at 260, and it is red, so too little haze would show.
        EXPECT_TRUE(IsNear(Seen({0, 0, 260}), haze, kTolerance)) << name;
        // This line of sight passes well below the tower and meets nothing, so it reads the sky
        // beneath the horizon.
        EXPECT_TRUE(IsNear(Seen({0, -4, 10}), haze, kTolerance)) << name;
    }
}

TEST_F(Drawing, APhotographIsSavedOrTheFailureIsTold)
{
    display.Photograph().SavePng(assets.Path() + "/shot.png");
    // A PNG file begins with these four bytes. The escape ends before the P, which is no hex
    // digit.
    EXPECT_THAT(assets.Read("shot.png"), testing::StartsWith("\x89PNG"));
    // Saving does not create the folder, and the failure comes as an exception.
    EXPECT_THROW(display.Photograph().SavePng(assets.Path() + "/missing/shot.png"), std::runtime_error);
}

TEST(Shapes, EveryModelIsClosedFacesOutwardsAndStaysInItsCube)
{
    const Geometry geometry;
    for (const auto& [name, shape] : NamesOf(engine::Shape{})) {
        for (const Detail detail : {Detail::Low, Detail::Medium, Detail::High}) {
            const auto [first, count] = geometry.models[Geometry::ModelOf(shape, detail)];
            // Each corner is tried with a rounding of 0.2 applied through its inset, so the checks
            // hold for a model that is rounded and not just for the plain one.
            const auto corner = [&](std::size_t i) {
                const ShapeVertex& vertex = geometry.vertices[geometry.indices[i]];
                return vertex.position + vertex.inset * 0.2f;
            };
            Vec3 area(0); // A hole, or a face turned the wrong way, leaves some over.
            float volume = 0;
            for (std::size_t i = first; i < first + count; i += 3) {
                area += glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i));
                // Each triangle forms a tetrahedron with the origin, and the signed volumes add up
                // to the solid's. For a plain unit cube each side gives 1/6, in all 1; with the
                // faces turned inwards the sum would be negative.
                volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
                EXPECT_TRUE(glm::all(glm::lessThan(glm::abs(corner(i)), Vec3(0.501f)))) << name;
            }
            EXPECT_TRUE(IsNear(area, Vec3(0))) << name;
            // A quad is flat and encloses nothing, though its area too must cancel out, which
            // takes faces on both sides.
            EXPECT_EQ(volume > 0.1f, shape != engine::Shape::Quad) << name;
        }
    }
}

TEST_F(Drawing, SpritesShowTheirPictureAndTintWithTheNearerOnTop)
{
    Place(R"(
- {name: Eye, at: [0, 0, -5], Camera: {}}
- {name: Near, size: 2, SpriteRenderer: {color: [1, 0, 0, 0.5]}}
- {name: Far, at: [0, 0, 1], turn: [0, 180, 0], size: 8, SpriteRenderer: {color: "#0000ff"}})");
    // Half of the near red over blue. Near comes first in the scene, so drawing in that order
    // would not give this blend; Far is turned round and must show from behind as well.
    EXPECT_TRUE(IsNear(Seen({0, 0, 0}), {0.5f, 0, 0.5f}, kTolerance));
    // The point is 1.27 from the centre of a disc with radius 1, while the line through it still
    // meets the far disc.
    EXPECT_TRUE(IsNear(Seen({0.9f, 0.9f, 0}), {0, 0, 1}, kTolerance)) << "a disc leaves its corners clear";

    Named("Near").SetActive(false);
    EXPECT_TRUE(IsNear(Seen({0, 0, 0}), {0, 0, 1}, kTolerance));
}

} // namespace
} // namespace host
