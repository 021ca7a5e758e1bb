/*
 * Turns particles, trails and sprite objects into coloured quads in one list of vertices, which
 * `Draw` uploads, draws in a single call and empties. The `Add` overloads work out corners in
 * world space on the processor, so the vertex shader has only to project them and apply haze. A
 * number carried by the vertices picks the picture, which the fragment shader computes from a
 * formula instead of a texture. Quads are drawn in the order in which they were added.
 */
#include "host/scene/SpritePainter.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Trail.h"
#include "engine/scene/SceneObject.h"
#include "host/scene/Lighting.h"

namespace host {
namespace {

using engine::Sprite;

// Room for 1365 quads of six vertices; beyond that the list grows by itself.
constexpr std::size_t kUsualMostVertices = 8192;

/// A streak is as long as the way that it travels in this time.
constexpr float kStreakSeconds = 0.09f;

// Haze scales all four parts of the premultiplied colour, so a distant sprite fades to nothing,
// additive or not.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 spotAndSprite;
layout(location = 2) in vec4 color;
out vec3 spot;
out vec4 tint;

void main()
{
    gl_Position = viewProjection * vec4(position, 1.0);
    spot = spotAndSprite;
    float clearness = 1.0 - clamp((dot(position - eye, forward) - hazeStart) * hazeRate, 0.0, 1.0);
    tint = color * clearness * clearness;
}
)";

// `inside` is 1 in the middle, 0 on the circle and about -0.41 in the corners. The glow multiplies
// by `abs(inside)` because a plain square would turn the corners positive and light them up. The
// large factors make edges steep yet smooth: a disc is solid from 1/9 inside its rim.
constexpr const char* kFragmentShader = R"(
in vec3 spot;
in vec4 tint;
out vec4 pixel;

void main()
{
    float inside = 1.0 - length(spot.xy);
    vec2 arms = sqrt(abs(spot.xy));
    float cover = spot.z < 0.5 ? inside * abs(inside)             // glow
                : spot.z < 1.5 ? inside * 9.0                     // disc
                : spot.z < 2.5 ? 1.6 - abs(inside - 0.09) * 18.0  // ring
                : spot.z < 3.5 ? (1.05 - arms.x - arms.y) * 9.0   // star
                : inside * 2.5;                                   // streak
    pixel = tint * clamp(cover, 0.0, 1.0);
}
)";

// An alpha of 0 hides nothing behind it, so additive and ordinary sprites can share one
// premultiplied blend and one draw call.
Vec4 Premultiplied(Vec4 color, bool isAdditive)
{
    return {Vec3(color) * color.a, isAdditive ? 0 : color.a};
}

} // namespace

SpritePainter::SpritePainter() : program(Lighting::Link(kVertexShader, kFragmentShader))
{
    vertices.reserve(kUsualMostVertices);
    glBindVertexArray(layout.Id());
    // Must be bound before the attributes are described, since the layout records the buffer that
    // is bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    gl::FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    // Three floats from `spot` on take in `sprite` as well, so these two fields must stay
    // neighbours in `Vertex`.
    gl::FloatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, spot));
    gl::FloatAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
    glBindVertexArray(0);
}

void SpritePainter::Add(const View& view, Sprite sprite, const engine::ParticleLook& look, bool isAdditive)
{
    // The angle is measured from the view's up towards its right: 90 degrees gives (1, 0).
    Vec2 heading{std::sin(glm::radians(look.angle)), std::cos(glm::radians(look.angle))};
    float length = look.size;
    // A streak points along its motion as seen on the screen. At a speed of 10 a size of 0.2 grows
    // to a length of 0.2 + 0.9 = 1.1; with no motion across the view, the angle and size stand.
    if (sprite == Sprite::Streak) {
        const Vec2 motion{glm::dot(look.velocity, view.right), glm::dot(look.velocity, view.up)};
        if (const float speed = glm::length(motion); speed > 0) {
            heading = motion / speed;
            length += speed * kStreakSeconds;
        }
    }

    const Vec3 along = (view.right * heading.x + view.up * heading.y) * (length / 2);
    const Vec3 across = (view.right * heading.y - view.up * heading.x) * (look.size / 2);
    const Vec4 color = Premultiplied(look.color.ToVector(), isAdditive);
    const auto corner = [&](float x, float y) {
        return Vertex{look.position + across * x + along * y, {x, y}, static_cast<float>(sprite), color};
    };
    AddQuad(corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1));
}

void SpritePainter::Add(const View& view, const engine::Trail& trail)
{
    const auto points = trail.Points();
    const auto edge = [&](std::size_t i, float side) {
        // The direction runs from the point before to the point after; at either end the point
        // itself stands in for the missing neighbour.
        const Vec3 way =
            points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        // Square to both the trail and the line of sight, so the ribbon turns its flat side to the
        // eye.
        const Vec3 across = engine::Normalized(glm::cross(way, view.eye - points[i].position));
        const float spent = points[i].age / trail.lifetime;
        const Vec4 color = glm::mix(trail.color.ToVector(), trail.endColor.ToVector(), spent);
        return Vertex{points[i].position + across * (side * trail.width / 2 * (1 - spent)),
                      {side, 0},
                      static_cast<float>(Sprite::Streak),
                      Premultiplied(color, trail.isAdditive)};
    };
    // Neighbouring quads compute their common edge alike, which leaves no gaps. Fewer than two
    // points draw nothing.
    for (std::size_t i = 1; i < points.size(); ++i)
        AddQuad(edge(i - 1, -1), edge(i - 1, 1), edge(i, -1), edge(i, 1));
}

// The corners go through the object's own transform, so unlike a particle this sprite does not
// turn to face the view.
void SpritePainter::Add(const engine::SpriteRenderer& renderer)
{
    const auto corner = [&](float x, float y) {
        return Vertex{renderer.Object().ToWorld({x / 2, y / 2, 0}),
                      {x, y},
                      static_cast<float>(renderer.sprite),
                      Premultiplied(renderer.color.ToVector(), false)};
    };
    AddQuad(corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1));
}

void SpritePainter::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    // The second triangle starts from `c` so that both wind the same way.
    vertices.insert(vertices.end(), {a, b, c, c, b, d});
}

void SpritePainter::Draw()
{
    if (vertices.empty())
        return;
    program.Use();
    glBindVertexArray(layout.Id());
    gl::Fill<Vertex>(GL_ARRAY_BUFFER, buffer, vertices);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    vertices.clear();
}

} // namespace host
