/*
 * Draws the canvases' triangles, both those in the world and those on the screen, with three
 * shader programs and one atlas texture. `Prepare` stocks the atlas for a new scene or one built
 * ahead, `Lay` fills the shared draw list, and `Paint` uploads new atlas patches and draws the
 * list. `Lay` has to come before each `Paint`. Colours are multiplied by their alpha from the
 * vertex shader on, and the blending relies on that.
 */
#include "host/canvas/CanvasPainter.h"

#include "engine/Engine.h"
#include "engine/canvas/Atlas.h"
#include "engine/canvas/Font.h"
#include "engine/canvas/Screen.h"
#include "engine/data/AssetLibrary.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sky.h"
#include "engine/scene/World.h"

#include <fmt/core.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace host {
namespace {

using engine::Atlas;
using engine::CanvasVertex;
using Kind = CanvasVertex::Kind;

// In square canvas units: the area above which a box gets its own program.
constexpr float kLargeArea = 100 * 100;

// Haze grows with `gl_Position.w`, the distance in front of a perspective camera. With a start of
// 10 and a rate of 0.05, a vertex at 20 has a clearness of 0.5, squared to 0.25, so it keeps a
// quarter of its colour and takes three quarters of the haze. A start and rate of zero leave the
// colour unchanged.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aOffsetAndTexel;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec2 aKindAndSoftness;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aBorderColor;
uniform mat4 toClip;
uniform vec3 hazeColor;
uniform vec2 hazeStartAndRate;
uniform vec2 atlasSize;

out vec4 offsetAndTexel;
out vec4 color;
flat out vec4 haze; // What it adds to the colour, then how much of the colour it leaves.
flat out vec4 shape;
flat out vec2 kindAndSoftness;
flat out vec2 texelSize;
flat out vec4 borderColor;

void main()
{
    gl_Position = toClip * vec4(aPosition, 1.0);
    offsetAndTexel = aOffsetAndTexel;
    color = vec4(aColor.rgb, 1.0) * aColor.a;
    shape = aShape;
    kindAndSoftness = aKindAndSoftness;
    borderColor = vec4(aBorderColor.rgb, 1.0) * aBorderColor.a;
    texelSize = 1.0 / atlasSize;

    float clearness = 1.0 - clamp((gl_Position.w - hazeStartAndRate.x) * hazeStartAndRate.y, 0.0, 1.0);
    haze = mix(vec4(hazeColor, 0.0), vec4(0.0, 0.0, 0.0, 1.0), clearness * clearness);
}
)";

// `Box` measures the depth inside a rounded rectangle, where `shape` holds half the size, the
// corner radius and the border width. With half sizes of 50 and 20 and a radius of 10, the point
// (45, 0) gives `beyond` (5, -10) and a depth of 5. `Coverage` is one half exactly on the edge and
// blurs it over a pixel, or over the softness if that is wider. `Glyph` does the same with the
// distance stored in the atlas, whose edge lies at 0.5. The haze is scaled by the paint's alpha,
// so transparent parts stay transparent.
constexpr std::string_view kFragmentShader = R"(
in vec4 offsetAndTexel;
in vec4 color;
flat in vec4 haze;
flat in vec4 shape;
flat in vec2 kindAndSoftness;
flat in vec2 texelSize;
flat in vec4 borderColor;
uniform sampler2D atlas;
out vec4 result;

float Coverage(float depth, float fade)
{
    return clamp(depth / fade + 0.5, 0.0, 1.0);
}

float PixelIn(float across)
{
    return max(length(vec2(dFdx(across), dFdy(across))), 1e-5);
}

vec4 Box(vec4 face)
{
    vec2 beyond = abs(offsetAndTexel.xy) - shape.xy + shape.z;
    float depth = shape.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    float pixel = PixelIn(offsetAndTexel.x);
    float inner = shape.w > 0.0 ? Coverage(depth - shape.w, pixel) : 1.0;
    return mix(borderColor, face, inner) * Coverage(depth, max(pixel, kindAndSoftness.y));
}

vec4 Glyph(float field)
{
    return color * Coverage((field * 2.0 - 1.0) * kFieldReach + shape.x, PixelIn(offsetAndTexel.z));
}

void main()
{
#if KIND == FLAT
    vec4 paint = color;
#elif KIND == BOX
    vec4 paint = Box(color);
#else
    vec4 texel = textureLod(atlas, offsetAndTexel.zw * texelSize, 0.0);
    float kind = kindAndSoftness.x;
    vec4 paint = kind == float(GLYPH) ? Glyph(texel.a) : Box(kind == float(BOX) ? color : color * texel);
#endif
    result = vec4(paint.rgb * haze.a + haze.rgb * paint.a, paint.a);
}
)";

// `KIND` is settled by the preprocessor, so each program contains just its own branch. The `.0`
// turns the whole number into a float literal, because GLSL ES does not convert integers by
// itself.
gl::Program Link(Kind kind)
{
    return {kVertexShader, kFragmentShader,
            fmt::format("#define KIND {}\n#define FLAT {}\n#define BOX {}\n#define GLYPH {}\n"
                        "const float kFieldReach = {}.0;",
                        static_cast<int>(kind), static_cast<int>(Kind::Flat), static_cast<int>(Kind::Box),
                        static_cast<int>(Kind::Glyph), engine::Font::kFieldReach)};
}

/// The program of pictures can draw any kind, and a change of program costs more than a small box does.
std::size_t ProgramOf(const CanvasVertex& vertex)
{
    // The result indexes `programs`, so the values of `Kind` have to match the order in which the
    // constructor links them. The shape holds half sizes, hence the 4: halves of 60 and 40 make an
    // area of 9600, which stays with the pictures, while 60 and 50 make 12000 and use the box
    // program.
    const auto kind = static_cast<Kind>(vertex.kind);
    const bool isLargeBox = kind == Kind::Box && 4 * vertex.shape.x * vertex.shape.y > kLargeArea;
    return static_cast<std::size_t>(kind == Kind::Flat || isLargeBox ? kind : Kind::Picture);
}

engine::Mat4 ScreenToClip()
{
    // The canvas has its origin at the centre, so scaling is enough: a point at the bounds'
    // maximum lands on 1 in clip space. Depth is flattened to 0.
    engine::Mat4 matrix{1};
    const engine::Vec2 scale = 1.0f / engine::CanvasBounds().max;
    matrix[0].x = scale.x;
    matrix[1].y = scale.y;
    matrix[2].z = 0;
    return matrix;
}

} // namespace

CanvasPainter::Places::Places(const gl::Program& program)
    : toClip(program.Uniform("toClip")), hazeColor(program.Uniform("hazeColor")),
      hazeStartAndRate(program.Uniform("hazeStartAndRate")), atlasSize(program.Uniform("atlasSize"))
{
}

CanvasPainter::CanvasPainter()
    : programs{Link(Kind::Flat), Link(Kind::Box), Link(Kind::Picture)}, places{Places(programs[0]),
                                                                               Places(programs[1]),
                                                                               Places(programs[2])}
{
    // The vertex array records the attributes along with the buffer bound at the time, so both are
    // bound first. Drawing then needs the vertex array alone.
    glBindVertexArray(layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
    gl::FloatAttribute(0, 3, sizeof(CanvasVertex), offsetof(CanvasVertex, position));
    // Four floats starting at `offset` also take in the texel position that follows it, as two
    // starting at `kind` take in the softness. Those fields have to stay adjacent in
    // `CanvasVertex`.
    gl::FloatAttribute(1, 4, sizeof(CanvasVertex), offsetof(CanvasVertex, offset));
    gl::FloatAttribute(2, 4, sizeof(CanvasVertex), offsetof(CanvasVertex, shape));
    gl::FloatAttribute(3, 2, sizeof(CanvasVertex), offsetof(CanvasVertex, kind));
    gl::FloatAttribute(4, 4, sizeof(CanvasVertex), offsetof(CanvasVertex, color));
    gl::FloatAttribute(5, 4, sizeof(CanvasVertex), offsetof(CanvasVertex, borderColor));
    glBindVertexArray(0);
}

void CanvasPainter::Prepare()
{
    const engine::World& world = engine::Scenes();
    const auto& contents = engine::The<Atlas>();
    // The exchange records the new scene at once, so later frames of the same scene skip this
    // branch and can look for one built ahead.
    if (const auto scene = world.SceneIndex(); std::exchange(preparedScene, scene) != scene) {
        // A scene built ahead had its pictures put in then, unless the atlas has begun afresh since.
        const auto ahead = std::exchange(preparedAhead, std::nullopt);
        if (!ahead || ahead->scene != scene || ahead->edition != contents.Edition())
            engine::StockAtlas();
        UploadPatches();
    } else if (const engine::SceneBuild* build = world.BuiltAhead();
               build && (!preparedAhead || preparedAhead->scene != build->Index())) {
        engine::StockAtlas(build->Holder());
        // The edition is read after stocking, so it names the atlas that the pictures ended up in.
        // A later mismatch means they have to be stocked again.
        preparedAhead = {build->Index(), contents.Edition()};
        UploadPatches();
    }
}

void CanvasPainter::Lay()
{
    engine::PaintCanvases();
    isLaid = true;
}

void CanvasPainter::Paint()
{
    // Clearing the flag here makes a second `Paint` without a new `Lay` throw, rather than draw an
    // old list.
    if (!std::exchange(isLaid, false))
        throw std::logic_error("the canvases are painted before they are laid out");
    const engine::DrawList& list = engine::The<engine::DrawList>();

    StartDrawing();
    // Takes in what reached the atlas after `Prepare`. It also binds the atlas to unit 0, which
    // the draws below sample even when there is nothing to upload.
    UploadPatches();
    if (const auto camera = engine::ShownCamera()) {
        glEnable(GL_DEPTH_TEST);
        const engine::Sky sky = engine::CurrentSky() ? *engine::CurrentSky() : engine::Sky{};
        // The rate is the inverse of the haze's length: from 10 to 30 it is 1/20, or 0.05 a unit.
        SetView(camera->ViewProjection(), {sky.horizon, sky.hazeStart, 1 / (sky.hazeEnd - sky.hazeStart)});
        Draw(list.inWorld);
    }
    // What is on the screen goes last and ignores depth, so it covers the world. Its empty haze
    // leaves colours alone.
    glDisable(GL_DEPTH_TEST);
    SetView(ScreenToClip(), {});
    Draw(list.onScreen);
    EndDrawing();
}

// A driver compiles a program anew for use with and without depths, and for the texture that it reads, so
// this draws as `Paint` does, from the atlas and with the depth test that the scene leaves.
void CanvasPainter::Rehearse()
{
    StartDrawing();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas.Id());
    glDepthFunc(GL_LEQUAL);
    // Three zeroed vertices coincide, so the draws reach the driver but colour no pixel.
    gl::Fill<CanvasVertex>(GL_ARRAY_BUFFER, vertices, std::array<CanvasVertex, 3>{});
    for (const gl::Program& program : programs) {
        program.Use();
        for (const auto depths : {glDisable, glEnable}) {
            depths(GL_DEPTH_TEST);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
    }
    EndDrawing();
}

/// Over the picture as it stands, without writing depths.
void CanvasPainter::StartDrawing() const
{
    glBindVertexArray(layout.Id());
    glEnable(GL_BLEND);
    // The source factor is 1 because the shaders have already multiplied colour by alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
}

/// Leaves depth testing and blending off, as the scene does.
void CanvasPainter::EndDrawing()
{
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void CanvasPainter::UploadPatches()
{
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas.Id());
    auto& contents = engine::The<Atlas>();
    // Growth comes before the patches, since they may lie in rows that the old texture lacks.
    if (contents.Height() != atlasHeight)
        GrowAtlas(contents.Height());
    for (const auto& [corner, image] : contents.TakePatches())
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.width, image.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, image.pixels.data());
}

/// Painting every glyph and icon again would take most of a new scene's first frame, so the rows painted so
/// far are copied over into the taller texture.
void CanvasPainter::GrowAtlas(int height)
{
    gl::Texture taller;
    glBindTexture(GL_TEXTURE_2D, taller.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Atlas::kSize, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter expects mipmaps, and without them this single-level texture would count
    // as incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (atlasHeight > 0) {
        // `Paint` may be drawing into a framebuffer of the caller's, so the read binding is put
        // back after the copy.
        GLint reading = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
        const gl::Framebuffer shorter;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, shorter.Id());
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, atlas.Id(), 0);
        // Reads from the old texture through the framebuffer and writes to the taller one, which
        // is still bound. It stays bound for the patches that `UploadPatches` sends next.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, Atlas::kSize, std::min(atlasHeight, height));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    }
    atlas = std::move(taller);
    atlasHeight = height;
}

void CanvasPainter::SetView(const engine::Mat4& toClip, const Haze& haze) const
{
    // Uniforms belong to a program, and `Draw` may switch between the three, so they are all given
    // the same view.
    for (std::size_t i = 0; i < programs.size(); ++i) {
        programs[i].Use();
        glUniformMatrix4fv(places[i].toClip, 1, GL_FALSE, glm::value_ptr(toClip));
        glUniform3f(places[i].hazeColor, haze.color.r, haze.color.g, haze.color.b);
        glUniform2f(places[i].hazeStartAndRate, haze.start, haze.rate);
        glUniform2f(places[i].atlasSize, Atlas::kSize, static_cast<float>(atlasHeight));
    }
}

void CanvasPainter::Draw(std::span<const CanvasVertex> triangles)
{
    if (triangles.empty())
        return;
    gl::Fill(GL_ARRAY_BUFFER, vertices, triangles);
    // Cuts the list into runs that share a program, without sorting, because later triangles have
    // to blend over earlier ones. Flat, picture, then flat triangles take three calls. The
    // vertices of one triangle have to agree on their program, or a run would end inside it.
    for (auto first = triangles.begin(); first != triangles.end();) {
        const std::size_t program = ProgramOf(*first);
        const auto end = std::find_if(first, triangles.end(), [program](const CanvasVertex& vertex) {
            return ProgramOf(vertex) != program;
        });
        programs[program].Use();
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first - triangles.begin()),
                     static_cast<GLsizei>(end - first));
        first = end;
    }
}

} // namespace host
