/*
 * Gathers what shaders need to know about view, sky, sun and lamps into one uniform block. `Link`
 * puts the block's declaration before the sources of a program, and `Update` fills the block,
 * chooses the lamps and uploads it all, so every program linked this way reads the same values.
 * `IsLamplit` and `LamplightAt` work out lamplight on the processor from the same block, and thus
 * answer for the latest `Update`.
 */
#include "host/scene/Lighting.h"

#include "engine/device/Clock.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Sky.h"
#include "host/scene/ShadowMap.h"

#include <fmt/core.h>

#include <algorithm>

namespace host {
namespace {

// `Block` has to mirror this order and the std140 layout, in which each vec3 here takes up the
// room of a vec4. The lamps start at a multiple of 16 bytes, so `shadowTexel` is followed by
// padding.
constexpr const char* kBlockSource = R"(
struct Lamp { vec4 place; vec4 color; };
layout(std140) uniform Lighting {
    mat4 viewProjection;
    mat4 sunProjection;
    vec3 eye, right, up, forward;
    vec3 toSun, sunlight, skyLight, groundLight;
    vec3 zenith, horizon, clouds, mountains;
    vec4 sunDisc;
    float hazeStart, hazeRate, stars, shadowOffset;
    float shadowTexel;
    Lamp lamps[LAMPS];
};
)";

/// Lamps are ranked by their distance from the point this far ahead, where the action is.
constexpr float kFocusDistance = 7;
constexpr float kFarthestLamp = 45;
constexpr float kLampFade = 4;

float Brightness(const engine::Light& light)
{
    // The id shifts the phase, so that lamps do not flicker in step.
    const double phase = engine::Time().GameTime() * 9 + light.Id();
    // Stays between 0 and 1, as the waves add at most 0.5 either way. A flicker of 0.4 thus dims a
    // light to no less than 0.6 of its intensity.
    const auto waver = static_cast<float>(0.5 + 0.3 * std::sin(phase) + 0.2 * std::sin(phase * 2.3));
    return light.intensity * (1 - light.flicker * waver);
}

} // namespace

// `LAMPS` is defined first because the block's array takes its length from it. It is the same
// limit that `ChooseLamps` keeps to.
gl::Program Lighting::Link(std::string_view vertexSource, std::string_view fragmentSource,
                           const std::string& switches)
{
    // A block that is given no binding point has the first, which is where `Publish` puts the buffer.
    return {vertexSource, fragmentSource,
            fmt::format("#define LAMPS {}\n{}{}", kMaxLamps, switches, kBlockSource)};
}

void Lighting::Update(const View& view, const engine::Sky& sky, const ShadowMap& shadows,
                      const engine::Roster<engine::Light>& lights)
{
    // Assigning the whole block also resets the lamps left over from the last view, so they must
    // be chosen after this and before the upload. With haze from 20 to 120 the rate is 0.01; start
    // and end must differ.
    block = {.viewProjection = view.viewProjection,
             .sunProjection = shadows.ViewProjection(),
             .eye = Vec4(view.eye, 0),
             .right = Vec4(view.right * view.spread.x, 0),
             .up = Vec4(view.up * view.spread.y, 0),
             .forward = Vec4(view.forward, 0),
             .toSun = Vec4(sky.SunDirection(), 0),
             .sunlight = sky.sunlight.ToVector(),
             .skyLight = sky.skyLight.ToVector(),
             .groundLight = sky.groundLight.ToVector(),
             .zenith = sky.zenith.ToVector(),
             .horizon = sky.horizon.ToVector(),
             .clouds = sky.clouds.ToVector(),
             .mountains = sky.mountains.ToVector(),
             .sunDisc = sky.sunDisc.ToVector(),
             .hazeStart = sky.hazeStart,
             .hazeRate = 1 / (sky.hazeEnd - sky.hazeStart),
             .stars = sky.stars,
             .shadowOffset = shadows.TexelSize() * 1.6f,
             .shadowTexel = 1 / static_cast<float>(shadows.Resolution())};
    ChooseLamps(view, lights);
    Publish();
}

void Lighting::Publish() const
{
    gl::Fill<Block>(GL_UNIFORM_BUFFER, buffer, {&block, 1});
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer.Id());
}

void Lighting::ChooseLamps(const View& view, const engine::Roster<engine::Light>& lights)
{
    const Vec3 focus = view.eye + view.forward * kFocusDistance;
    candidates.clear();
    candidates.reserve(lights.size());
    for (const engine::Light* light : lights) {
        // Half the range is taken off so that large lamps rank higher: a range of 20 at a distance
        // of 30 gives 20, ahead of a range of 4 at 25, which gives 23.
        const float remoteness = glm::distance(light->Position(), focus) - light->range / 2;
        if (remoteness < kFarthestLamp &&
            view.frustum.Touches({light->Position(), Vec3(light->range * 0.7f)}))
            candidates.emplace_back(remoteness, light);
    }
    std::ranges::sort(candidates);

    // A lamp dims as the first one left out draws level with it, so the two change places unseen.
    const float cutoff = candidates.size() > kMaxLamps ? candidates[kMaxLamps].first : kFarthestLamp;
    // Only now, as the cutoff is read from the first lamp beyond the limit.
    candidates.resize(std::min(candidates.size(), kMaxLamps));
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const auto [remoteness, light] = candidates[i];
        // With a cutoff of 45, a lamp at 43 shines at (45 - 43) / 4, or half its strength. Sorting
        // and the limit above keep the difference from going below 0.
        const float strength = Brightness(*light) * std::min((cutoff - remoteness) / kLampFade, 1.0f);
        // Places are relative to the eye, which the two queries below add back. The fourth
        // component turns a distance into a share of the range, so the range must not be 0.
        block.lamps[i] = {Vec4(light->Position() - view.eye, 1 / light->range),
                          light->color.ToVector() * strength};
    }
}

bool Lighting::IsLamplit(const engine::Bounds& bounds) const
{
    return std::ranges::any_of(Lit(), [&](const Lamp& lamp) {
        return bounds.DistanceTo(Vec3(block.eye + lamp.place)) * lamp.place.w < 1;
    });
}

Lamplight Lighting::LamplightAt(Vec3 point) const
{
    Vec4 color(0);
    Vec3 toLamps(0);
    for (const Lamp& lamp : Lit()) {
        // In units of the lamp's range, so a length of 1 is the edge of its reach. At half the
        // range the light is (1 - 0.25) squared, about 0.56.
        const Vec3 way = (Vec3(block.eye + lamp.place) - point) * lamp.place.w;
        if (const float reach = 1 - glm::dot(way, way); reach > 0) {
            color += lamp.color * reach * reach;
            toLamps += engine::Normalized(way) * lamp.color.a * reach * reach;
        }
    }
    // The mean direction, weighted by each lamp's share of the alpha. Lamps on opposite sides
    // shorten it, and without any lamp it is 0, as the lower limit prevents a division by zero.
    return {color, Vec4(toLamps / std::max(color.a, 1e-4f), 0)};
}

} // namespace host
