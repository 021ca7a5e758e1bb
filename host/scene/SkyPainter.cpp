/*
 * Paints a sky of gradient, stars, sun and panorama over the rectangles it is given. The panorama
 * is made on another thread while the constructor links the program, and the first Draw waits for
 * it and uploads it on the GL thread. The vertex shader gives each corner a view ray, from which
 * the fragment shader works out the colour.
 */
#include "host/scene/SkyPainter.h"

#include "host/scene/Lighting.h"
#include "host/scene/Panorama.h"

#include <fmt/core.h>

#include <array>

namespace host {
namespace {

// A depth of 1.0 puts the sky on the far plane, so a depth test that lets equal values pass keeps
// it behind all that is nearer. The ray is left unnormalised because it must interpolate linearly
// across the picture.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 corner;
out vec3 ray;
flat out mat3 zenithHorizonSun;
flat out mat3 panoramaColors;
flat out vec4 sunAndStars;

void main()
{
    gl_Position = vec4(corner, 1.0, 1.0);
    ray = forward + right * corner.x + up * corner.y;
    zenithHorizonSun = mat3(zenith, horizon, sunDisc.rgb);
    panoramaColors = mat3(clouds, mountains, horizon);
    sunAndStars = vec4(toSun, stars);
}
)";

// A star's centre lies 0.2 to 0.8 along its cube and its radius stays below 0.16, so no cube wall
// cuts it. The horizon's share is (1 - height) to the fourth power: 0.0625 at height 0.5. The
// panorama's alpha takes away the sky behind it, while its red, green and blue weigh the cloud,
// mountain and horizon colours.
constexpr const char* kFragmentShader = R"(
uniform sampler2D panorama;
in vec3 ray;
flat in mat3 zenithHorizonSun;
flat in mat3 panoramaColors;
flat in vec4 sunAndStars;
out vec4 pixel;

// Space is cut into cubes, each with one star somewhere in it; those near the dome show.
float Starlight(vec3 direction)
{
    vec3 point = direction * 42.0;
    vec3 luck = fract(floor(point) * vec3(0.1031, 0.1030, 0.0973));
    luck += dot(luck, luck.yxz + 33.33);
    luck = fract((luck.xxy + luck.yxx) * luck.zyx);
    float nearness = 0.06 + 0.1 * luck.x * luck.y - distance(fract(point), 0.2 + 0.6 * luck);
    return clamp(nearness * 16.0, 0.0, 1.0);
}

void main()
{
    vec3 direction = normalize(ray);
    float height = max(direction.y, 0.0);
    float lowness = (1.0 - height) * (1.0 - height);
    vec3 color = mix(zenithHorizonSun[0], zenithHorizonSun[1], lowness * lowness);
    color += sunAndStars.w * Starlight(direction) * min(height * 7.0, 1.0);

    float fromSun = distance(direction, sunAndStars.xyz);
    float halo = max(1.0 - fromSun * 2.2, 0.0);
    color = mix(color, zenithHorizonSun[2], max(clamp((0.075 - fromSun) * 300.0, 0.0, 1.0), halo * halo * halo * 0.5));

    vec2 place = vec2(atan(direction.x, direction.z) / 6.2831853, (direction.y + PANORAMA_SINK) / PANORAMA_HEIGHT);
    vec4 shares = texture(panorama, place);
    color = color * (1.0 - shares.a) + panoramaColors * shares.rgb;
    pixel = vec4(color, 1.0);
}
)";

} // namespace

SkyPainter::SkyPainter()
    : program(Lighting::Link(kVertexShader, kFragmentShader,
                             fmt::format("#define PANORAMA_HEIGHT {}\n#define PANORAMA_SINK {}\n",
                                         kPanoramaHeight, kPanoramaSink))),
      painting(std::async(std::launch::async, PaintPanorama))
{
    glBindVertexArray(vertices.Id());
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer.Id());
    gl::FloatAttribute(0, 2, sizeof(engine::Vec2), 0);
    glBindVertexArray(0);
}

void SkyPainter::Draw(std::span<const engine::Vec4> areas)
{
    // Taking the result makes the future invalid, so this runs once. The angle round the horizon
    // spans -0.5 to 0.5 and has to repeat, but the height must clamp, or the top would bleed into
    // the bottom.
    if (painting.valid()) {
        panorama = gl::Upload(std::array{painting.get()}, GL_LINEAR, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    corners.clear();
    // Two triangles for each rectangle, both counterclockwise.
    for (const engine::Vec4& area : areas)
        corners.insert(corners.end(), {{area.x, area.y},
                                       {area.z, area.y},
                                       {area.x, area.w},
                                       {area.x, area.w},
                                       {area.z, area.y},
                                       {area.z, area.w}});
    program.Use();
    glBindTexture(GL_TEXTURE_2D, panorama.Id());
    glBindVertexArray(vertices.Id());
    gl::Fill(GL_ARRAY_BUFFER, cornerBuffer, std::span<const engine::Vec2>(corners));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
}

} // namespace host
