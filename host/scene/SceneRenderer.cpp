#include "host/scene/SceneRenderer.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Sky.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Prefetch.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace host {
namespace {

constexpr float kLongestShadow = 30;
constexpr float kSmallestPixels = 3;
constexpr float kSmallestCasterPixels = 10;
constexpr float kSmallestGlossyPixels = 16;
// Across, for a solid thing to be drawn strictly near to far. Each call that this adds takes the driver
// memory for the frame's commands: with 150 the peak grew by 6 MB.
constexpr float kHidingPixels = 400;
// Across, for a solid box to block the view of what stands behind it. Smaller ones hide little that the
// large ones do not, and take time to draw into the occlusion map: in the first zone, with 40 pixels the
// gathering took a millisecond longer than with 300, and with 300 the driver kept 4 MB more at the peak.
constexpr float kBlockingPixels = 100;
constexpr float kFarthestEmitter = 70; ///< An enlarged effect is seen that many times further.
// A particle that comes this near the lens is left out, and it fades in over the next stretch: smoke or a
// flame that drifts between the camera and the character would otherwise fill half the picture.
constexpr float kLensClearance = 0.5f;
constexpr float kLensFade = 2.0f;
// Beyond the end of the haze a pixel shows the haze alone, whatever its light.
constexpr float kHazeMargin = 10;

/// What may show in the next picture is looked for this much wider than the last one, and a share of each
/// thing's distance wider still, as the camera turns: 0.15 is about 9 degrees.
constexpr float kSightMargin = 0.5f;
constexpr float kSightTurn = 0.15f;
// Across, for a floor to be looked at as one that hides all below it: far less could not cover the view.
constexpr float kBroadestFloor = 60;
// How many meshes ahead the gathering sends for what it will read of them.
constexpr std::size_t kFetchAhead = 8;

// Only on a mesh that is large in both ways are the lamps worked out pixel by pixel.
constexpr float kLargeSpan = 2.6f;
constexpr float kLargePixels = 70;

// Shadows are blurred and particles fleeting, so they get by with the model of a thing this much smaller.
constexpr float kShadowDetail = 0.6f;
constexpr float kParticleDetail = 0.5f;

/// Every shading in use, and whether it is blended.
constexpr std::array<std::pair<Shading, bool>, 6> kRehearsals{{{Shading::PerVertex, false},
                                                               {Shading::Shadowed, false},
                                                               {Shading::Glossy, false},
                                                               {Shading::Lamplit, false},
                                                               {Shading::PerVertex, true},
                                                               {Shading::Glossy, true}}};

/// How much of a mesh stands: a sign that gives way to a control is taken away for the moment, and its shadow
/// with it.
float Standing(const engine::Surface& surface, const engine::Mesh& mesh)
{
    return surface.color.a * mesh.color.a * mesh.clearance;
}

/// How much of a mesh shows to the camera, which also sees through what stands in its way.
float Shown(const engine::Surface& surface, const engine::Mesh& mesh)
{
    return Standing(surface, mesh) * mesh.fade;
}

/// Whether a surface of which `shown` shows lets what lies behind it be seen.
bool ShowsThrough(const engine::Surface& surface, float shown)
{
    const engine::Texture* texture = surface.mainTexture.Get();
    return shown < 1 || surface.isAdditive || (texture && texture->HasHoles());
}

void ClearWindow(glm::ivec2 pixelSize, GLbitfield buffers)
{
    glDepthMask(GL_TRUE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, pixelSize.x, pixelSize.y);
    glClearColor(0, 0, 0, 1);
    glClear(buffers);
}

void UseSolidState()
{
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

void BindShadows(GLuint depths)
{
    glActiveTexture(GL_TEXTURE0 + SolidPainter::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depths);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace

SceneRenderer::SceneRenderer(bool hasGpu)
    : textures(hasGpu), shadowMap(hasGpu ? 3072 : 1536), solids(hasGpu, textures.White())
{
}

void SceneRenderer::Draw(const engine::Stage& stage, glm::ivec2 pixelSize,
                         const std::function<void()>& meanwhile)
{
    textures.CatchUp(stage.textures);
    if (stage.cameras.empty()) {
        lastShot.reset();
        meanwhile();
        return ClearWindow(pixelSize, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    const View view(*stage.cameras.back(), pixelSize.y);
    const engine::Sky daylight = stage.sky ? *stage.sky : engine::Sky{};
    shadowMap.Aim(view, daylight.SunDirection());
    lighting.Update(view, daylight, shadowMap, stage.lights);
    const Shot& shot =
        lastShot.emplace(view, Frustum(shadowMap.ViewProjection()), -daylight.SunDirection() * kLongestShadow,
                         daylight.SunDirection(), daylight.hazeEnd + kHazeMargin);
    GatherCasters(stage, shot);
    // The view waits for the shadow map, so what is left to work out is worked out while it is filled.
    DrawShadows();
    meanwhile();
    GatherSightings(stage);
    ShowSighted(stage, shot);
    DrawPasses(pixelSize);
}

bool SceneRenderer::MayShow(const engine::Bounds& bounds) const
{
    if (!lastShot)
        return true;
    const Shot& shot = *lastShot;
    // As far as the camera may turn or move from one picture to the next, and then some.
    const float margin = kSightMargin + kSightTurn * glm::distance(bounds.center, shot.view.eye);
    const engine::Bounds grown{bounds.center, bounds.extents + margin};
    return shot.view.frustum.Touches(grown) || shot.MayShade(grown);
}

/// A driver compiles a shader when it is first drawn with, which would stall the game at the first
/// explosion.
bool SceneRenderer::Rehearse(const engine::Stage& stage)
{
    textures.CatchUp(stage.textures);
    if (rehearsed == kRehearsals.size())
        return false;
    const auto [shading, isSeeThrough] = kRehearsals[rehearsed++];
    casters.Add({}, 0, {});
    (isSeeThrough ? seeThrough : opaque).Add({shading}, 0, {});
    sprites.AddNothing();
    DrawShadows();
    DrawPasses({1, 1});
    if (rehearsed < kRehearsals.size())
        return true;
    glReleaseShaderCompiler();
    return false;
}

/// Finds what may be seen or cast a shadow into view, and queues the casters, so that the shadow map can go
/// to the driver before the rest is looked at.
void SceneRenderer::GatherCasters(const engine::Stage& stage, const Shot& shot)
{
    seen.clear();
    shading.clear();
    for (std::size_t i = 0; i < stage.meshes.size(); ++i)
        Consider(stage.meshes, i, shot);
    FindFloor(stage.meshes, shot);
    Walk(stage.meshes, shading,
         [this](const engine::Mesh& mesh, const Candidate& candidate) { Cast(mesh, candidate); });
}

/// Takes what shows of what may be seen, and the boxes among it that may hide the rest; what is seen waits
/// for `ShowSighted`.
void SceneRenderer::GatherSightings(const engine::Stage& stage)
{
    sightings.clear();
    Walk(stage.meshes, seen,
         [this](const engine::Mesh& mesh, const Candidate& candidate) { Sight(mesh, candidate); });
}

/// Each mesh, its object and its material lie apart in memory, so they are sent for a few meshes ahead.
template <class Visit>
void SceneRenderer::Walk(const engine::MeshRoster& meshes, const std::vector<Candidate>& list, Visit visit)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i + kFetchAhead < list.size())
            engine::Prefetch(&meshes[list[i + kFetchAhead].place], 3);
        if (i + kFetchAhead / 2 < list.size()) {
            const engine::Mesh& soon = meshes[list[i + kFetchAhead / 2].place];
            engine::Prefetch(&soon.Object(), 3);
            engine::Prefetch(soon.material.Get(), 3);
        }
        visit(meshes[list[i].place], list[i]);
    }
}

/// Draws the boxes that may hide things into the occlusion map, then queues what they leave in sight, with
/// the sprites, particles and trails.
void SceneRenderer::ShowSighted(const engine::Stage& stage, const Shot& shot)
{
    occlusion.Begin(shot.view.viewProjection, shot.view.eye, !shot.view.isOrthographic);
    for (const auto& [pose, inset] : blockers)
        occlusion.AddBox(pose, inset);
    blockers.clear();
    for (const Sighting& sighting : sightings)
        if (!occlusion.Hides(sighting.bounds))
            Show(sighting, shot);
    GatherSprites(stage, shot.view);
    for (const engine::Particles* emitter : stage.emitters)
        Gather(*emitter, shot.view);
    for (const engine::Trail* trail : stage.trails)
        sprites.Add(shot.view, *trail);
}

/// Most meshes are out of view, or too small to see, which their bounds alone tell without a look at the
/// mesh itself.
void SceneRenderer::Consider(const engine::MeshRoster& meshes, std::size_t place, const Shot& shot)
{
    const engine::Bounds& bounds = meshes.BoundsAt(place);
    const float distance = bounds.DistanceTo(shot.view.eye);
    const float span = 2 * glm::length(bounds.extents);
    const float scale = shot.view.PixelsPerUnit(distance);
    const bool isSeen = span * scale >= kSmallestPixels && shot.view.frustum.Touches(bounds);
    const bool mayShade = span * scale >= kSmallestCasterPixels && shot.MayShade(bounds);
    if (isSeen)
        seen.push_back({place, bounds, distance, span, scale});
    if (mayShade)
        shading.push_back({place, bounds, distance, span, scale});
}

/// A lake or a broad floor under the eye hides all below it, and so all that a caster could shade there.
void SceneRenderer::FindFloor(const engine::MeshRoster& meshes, const Shot& shot)
{
    const View& view = shot.view;
    if (view.isOrthographic) {
        floorCut = {};
        return;
    }
    std::array<Vec3, 4> farCorners;
    for (std::size_t i = 0; i < farCorners.size(); ++i) {
        const Vec2 side(i == 1 || i == 2 ? 1 : -1, i < 2 ? -1 : 1);
        farCorners[i] = view.eye + shot.clearSight * (view.forward + view.right * view.spread.x * side.x +
                                                      view.up * view.spread.y * side.y);
    }
    floorCut = FloorCut(view.eye, farCorners, shot.towardsSun);

    const Vec2 eye(view.eye.x, view.eye.z);
    for (const Candidate& candidate : seen) {
        const engine::Bounds& bounds = candidate.bounds;
        const Vec2 low(bounds.Min().x, bounds.Min().z);
        const Vec2 high(bounds.Max().x, bounds.Max().z);
        if (candidate.span < kBroadestFloor || bounds.Max().y > view.eye.y ||
            glm::any(glm::lessThan(eye, low)) || glm::any(glm::greaterThan(eye, high)))
            continue;
        const engine::Mesh& mesh = meshes[candidate.place];
        const bool isLevelSheet = mesh.shape == engine::Shape::Quad;
        if (!isLevelSheet && mesh.shape != engine::Shape::Box)
            continue;
        const Mat4& pose = mesh.Object().Matrix();
        if (pose[0].y != 0 || pose[0].z != 0 || pose[1].x != 0 || pose[1].z != 0 || pose[2].x != 0 ||
            pose[2].y != 0)
            continue;
        const engine::Surface& surface = mesh.Look();
        if (ShowsThrough(surface, Shown(surface, mesh)))
            continue;
        floorCut.Offer(bounds, isLevelSheet ? bounds.center.y : bounds.Max().y);
    }
}

void SceneRenderer::Cast(const engine::Mesh& mesh, const Candidate& candidate)
{
    if (!mesh.castsShadow)
        return;
    const engine::Surface& surface = mesh.Look();
    if (!(Standing(surface, mesh) > 0.75f && surface.glow < 1 && !surface.isAdditive))
        return;
    const Solid solid(mesh.shape, mesh.Object().Matrix(), mesh.bevel);
    const float shadowScale = std::min(candidate.scale * kShadowDetail, 1 / shadowMap.TexelSize());
    if (const std::optional<Instance> above = floorCut.Trim(mesh.shape, candidate.bounds, solid.Bare()))
        casters.Add({.model = solid.ModelAt(shadowScale)}, 0, *above);
}

void SceneRenderer::Sight(const engine::Mesh& mesh, const Candidate& candidate)
{
    const auto& [place, bounds, distance, span, scale] = candidate;
    const engine::Surface& surface = mesh.Look();
    const float shown = Shown(surface, mesh);
    if (shown <= 0)
        return;

    const bool isSeeThrough = ShowsThrough(surface, shown);
    sightings.push_back({&mesh, bounds, distance, span * scale, isSeeThrough});
    if (!isSeeThrough && span * scale >= kBlockingPixels)
        if (const std::optional<Vec3> inset =
                Solid(mesh.shape, mesh.Object().Matrix(), mesh.bevel).BoxInset())
            blockers.emplace_back(mesh.Object().Matrix(), *inset);
}

void SceneRenderer::Show(const Sighting& sighting, const Shot& shot)
{
    const engine::Mesh& mesh = *sighting.mesh;
    const engine::Bounds& bounds = sighting.bounds;
    const engine::Surface& surface = mesh.Look();
    const engine::Texture* texture = surface.mainTexture.Get();
    const float span = 2 * glm::length(bounds.extents);
    const Solid solid(mesh.shape, mesh.Object().Matrix(), mesh.bevel);
    const float scale = shot.view.PixelsPerUnit(sighting.distance);

    const Shading shading = sighting.isSeeThrough ? (surface.gloss > 0 ? Shading::Glossy : Shading::PerVertex)
                                                  : ShadingOf(surface, bounds, sighting.pixels, shot);
    const Style style{shading, texture ? textures.NameOf(*texture) : 0, solid.ModelAt(scale)};
    const Lamplight lamplight =
        shading == Shading::Lamplit ? Lamplight{} : lighting.LamplightAt(bounds.center);
    const Instance instance =
        solid.Dressed(surface, mesh.color.WithAlpha(mesh.color.a * mesh.clearance * mesh.fade), lamplight);
    if (sighting.isSeeThrough)
        seeThrough.Add(style, glm::distance(bounds.center, shot.view.eye), instance);
    else // Something huge, like a lake, is near and yet lies behind nearly everything.
        opaque.Add(style, sighting.distance + span / 4, instance, sighting.pixels > kHidingPixels);
}

Shading SceneRenderer::ShadingOf(const engine::Surface& surface, const engine::Bounds& bounds, float pixels,
                                 const Shot& shot) const
{
    if (surface.glow >= 1)
        return Shading::PerVertex;
    if (2 * glm::length(bounds.extents) >= kLargeSpan && pixels >= kLargePixels && lighting.IsLamplit(bounds))
        return Shading::Lamplit;
    if (surface.gloss > 0 && pixels >= kSmallestGlossyPixels)
        return Shading::Glossy;
    return shot.sunFrustum.Touches(bounds) ? Shading::Shadowed : Shading::PerVertex;
}

void SceneRenderer::Gather(const engine::Particles& emitter, const View& view)
{
    if (emitter.Living().empty())
        return;
    const engine::Vec3 scale = emitter.Object().Scale();
    const float enlargement = std::max(1.0f, std::min({scale.x, scale.y, scale.z}));
    if (glm::distance(emitter.Position(), view.eye) > kFarthestEmitter * enlargement)
        return;

    const Lamplight lamplight = lighting.LamplightAt(emitter.Position());
    for (const auto& particle : emitter.Living()) {
        engine::ParticleLook look = emitter.LookOf(particle);
        if (!view.frustum.Touches({look.position, Vec3(look.size)}))
            continue;
        // A sprite faces the lens, so its depth is how near it comes; a solid comes nearer by its size.
        const float distance = glm::distance(look.position, view.eye);
        const Vec3& extent = emitter.proportions;
        const float gap = emitter.shape ? distance - look.size / 2 * std::max({extent.x, extent.y, extent.z})
                                        : glm::dot(look.position - view.eye, view.forward);
        const float nearness = (gap - kLensClearance) / kLensFade;
        if (nearness <= 0)
            continue;
        look.color.a *= std::min(nearness, 1.0f);
        if (!emitter.shape) {
            sprites.Add(view, emitter.sprite, look, emitter.isAdditive);
            continue;
        }

        Mat4 pose = glm::scale(glm::mat4_cast(glm::angleAxis(glm::radians(look.angle), look.axis)),
                               emitter.proportions * look.size);
        pose[3] = Vec4(look.position, 1);
        const Solid solid(*emitter.shape, pose, look.size / 6);
        const Style style{Shading::PerVertex, 0,
                          solid.ModelAt(view.PixelsPerUnit(distance) * kParticleDetail)};
        (look.color.a < 1 ? seeThrough : opaque)
            .Add(style, distance, solid.Dressed({.glow = emitter.glow}, look.color, lamplight));
    }
}

void SceneRenderer::GatherSprites(const engine::Stage& stage, const View& view)
{
    spritesFarFirst.assign(stage.sprites.begin(), stage.sprites.end());
    std::ranges::sort(spritesFarFirst, {}, [&](const engine::SpriteRenderer* sprite) {
        return std::pair(-glm::distance(sprite->Position(), view.eye), sprite->Id());
    });
    for (const engine::SpriteRenderer* sprite : spritesFarFirst)
        sprites.Add(*sprite);
}

void SceneRenderer::DrawShadows()
{
    casters.Arrange();
    UseSolidState();
    BindShadows(0);
    shadowMap.BeginDrawing();
    solids.Draw(casters, false);
    solids.HandOver();
}

void SceneRenderer::DrawPasses(glm::ivec2 pixelSize)
{
    for (Queue* queue : {&opaque, &seeThrough})
        queue->Arrange();

    // The state that the shadows were drawn with still holds.
    ClearWindow(pixelSize, GL_DEPTH_BUFFER_BIT); // The sky covers whatever else leaves bare.
    BindShadows(shadowMap.Depths().Id());
    solids.Draw(opaque, false);

    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky.Draw(occlusion.OpenAreas());

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_CULL_FACE);
    solids.Draw(seeThrough, true);
    glDisable(GL_CULL_FACE);
    sprites.Draw();

    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

} // namespace host
