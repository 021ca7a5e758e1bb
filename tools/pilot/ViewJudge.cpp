#include "tools/pilot/ViewJudge.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Stage.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

// The near plane is sampled on a grid; this share of its points in solids puts the lens inside.
constexpr int kGridColumns = 8;
constexpr int kGridRows = 5;
constexpr float kInsideShare = 0.2f;

constexpr glm::u8vec4 kKey{255, 0, 255, 255};

/// A mesh that a lens could be inside: one that is drawn solid and has some thickness.
bool IsSolid(const Mesh& mesh)
{
    const Surface& look = mesh.Look();
    return mesh.IsRunning() && !look.isAdditive && look.color.a * mesh.color.a >= 0.5f &&
           mesh.shape != Shape::Quad;
}

/// Whether `point`, in the unit cube of a shape, lies within that shape. `size` is the shape's size in the
/// world.
bool ShapeHolds(Shape shape, Vec3 q, Vec3 size)
{
    if (glm::any(glm::greaterThan(glm::abs(q), Vec3(0.5f))))
        return false;
    const float around = q.x * q.x + q.z * q.z;
    switch (shape) {
    case Shape::Sphere: return glm::dot(q, q) <= 0.25f;
    case Shape::Cylinder:
    case Shape::Puck:
    case Shape::Capsule: return around <= 0.25f;
    case Shape::Cone: return around <= (0.5f - q.y) * (0.5f - q.y) / 4;
    case Shape::Dome: return 4 * around + (q.y + 0.5f) * (q.y + 0.5f) <= 1;
    case Shape::Pyramid: return std::max(std::abs(q.x), std::abs(q.z)) <= (0.5f - q.y) / 2;
    case Shape::Wedge: return q.y <= q.z;
    case Shape::Torus: {
        const float tube = size.y / 2;
        const float ring = size.x / 2 - tube;
        const float out = std::sqrt(around) * size.x - ring;
        return out * out + q.y * size.y * q.y * size.y <= tube * tube;
    }
    case Shape::Quad: return false;
    default: return true;
    }
}

/// The solid meshes near a point, with the way into each one's unit cube.
class Solids {
public:
    Solids(Vec3 centre, float radius)
    {
        for (const Mesh* mesh : The<Stage>().meshes) {
            const Bounds& bounds = mesh->WorldBounds();
            if (!IsSolid(*mesh) ||
                glm::any(glm::greaterThan(glm::abs(bounds.center - centre), bounds.extents + radius)))
                continue;
            const Mat4& pose = mesh->Object().Matrix();
            const Vec3 size(glm::length(Vec3(pose[0])), glm::length(Vec3(pose[1])),
                            glm::length(Vec3(pose[2])));
            if (glm::any(glm::lessThan(size, Vec3(1e-4f))))
                continue;
            near.push_back({mesh, mesh->shape, glm::inverse(pose), size});
        }
    }

    /// The mesh that holds `point`, or none.
    const Mesh* Holder(Vec3 point) const
    {
        for (const Entry& entry : near)
            if (ShapeHolds(entry.shape, Vec3(entry.fromWorld * Vec4(point, 1)), entry.size))
                return entry.mesh;
        return nullptr;
    }

private:
    struct Entry {
        const Mesh* mesh;
        Shape shape;
        Mat4 fromWorld;
        Vec3 size;
    };

    std::vector<Entry> near;
};

/// A collider that neither the character nor the scenery meets, like the camera's own stops, stands for no
/// solid.
const Collider* SolidColliderAt(Vec3 point)
{
    constexpr int kScenery = 0;
    constexpr int kCharacter = 7;
    for (const Ref<Collider>& collider : FindInSphere(point, 0.01f)) {
        const LayerMask partners = The<PhysicsSettings>().Partners(collider ? collider->Object().Layer() : 0);
        if (collider && !collider->isTrigger && (partners.Has(kScenery) || partners.Has(kCharacter)))
            return collider.Get();
    }
    return nullptr;
}

/// What the lens is inside, or nothing.
std::string InsideOf(const Camera& camera)
{
    const Vec3 eye = camera.Position();
    const Vec2 half = camera.HalfSizeAt(camera.nearClip);
    const Solids solids(eye, glm::length(Vec3(half, camera.nearClip)) + 0.01f);
    if (const Mesh* mesh = solids.Holder(eye))
        return mesh->Object().Path();
    if (const Collider* collider = SolidColliderAt(eye))
        return collider->Object().Path() + " (collider)";
    int held = 0;
    const Mesh* holder = nullptr;
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            const Mesh* mesh = solids.Holder(
                camera.ViewportToWorld({(static_cast<float>(column) + 0.5f) / kGridColumns,
                                        (static_cast<float>(row) + 0.5f) / kGridRows, camera.nearClip}));
            held += mesh != nullptr;
            holder = mesh ? mesh : holder;
        }
    }
    if (static_cast<float>(held) >= kInsideShare * kGridColumns * kGridRows)
        return holder->Object().Path() + " (near plane)";
    return {};
}

/// Counts the pixels of the key colour. `loosely` also counts it seen through something faded.
int CountKey(const Image& image, bool loosely)
{
    int count = 0;
    for (const glm::u8vec4& pixel : image.pixels) {
        const glm::ivec3 colour(pixel);
        count += loosely ? colour.r >= 150 && colour.b >= 150 && colour.g <= 110
                         : glm::all(glm::lessThanEqual(glm::abs(colour - glm::ivec3(kKey)), glm::ivec3(12)));
    }
    return count;
}

/// Paints the character in the key colour for as long as it lives, whole: where the lens is held up against
/// it the character fades so that its head does not fill the view, and it is still there to be seen.
class KeyPaint {
public:
    explicit KeyPaint(const SceneObject& character)
    {
        key.color = Color::FromVector(Vec4(kKey) / 255.0f);
        key.glow = 1;
        key.shade = 0;
        for (const Ref<Mesh>& mesh : character.FindAllBelow<Mesh>()) {
            if (!mesh->IsRunning() || mesh->Look().isAdditive || mesh->Look().color.a * mesh->color.a < 0.5f)
                continue;
            Material& own = mesh->OwnMaterial();
            painted.push_back({mesh, own, std::exchange(mesh->fade, 1.0f)});
            static_cast<Surface&>(own) = key;
        }
    }

    ~KeyPaint()
    {
        for (auto& [mesh, surface, fade] : painted)
            if (mesh) {
                static_cast<Surface&>(mesh->OwnMaterial()) = surface;
                mesh->fade = fade;
            }
    }

    KeyPaint(const KeyPaint&) = delete;
    KeyPaint& operator=(const KeyPaint&) = delete;

    bool Contains(const Mesh& mesh) const
    {
        return std::ranges::any_of(painted,
                                   [&mesh](const Painted& each) { return each.mesh.Get() == &mesh; });
    }

private:
    struct Painted {
        Ref<Mesh> mesh;
        Surface surface;
        float fade;
    };

    Surface key;
    std::vector<Painted> painted;
};

} // namespace

Verdict ViewJudge::Judge(const Camera& camera, const SceneObject& character)
{
    Verdict verdict{.inside = InsideOf(camera)};
    const KeyPaint paint(character);
    const int seen = CountKey(picture(), true);

    std::vector<std::pair<Mesh*, float>> others;
    for (Mesh* mesh : The<Stage>().meshes)
        if (!paint.Contains(*mesh))
            others.emplace_back(mesh, std::exchange(mesh->fade, 0.0f));
    const int whole = CountKey(picture(), false);
    for (auto [mesh, fade] : others)
        mesh->fade = fade;

    verdict.seenShare = whole == 0 ? 0 : std::min(1.0f, static_cast<float>(seen) / static_cast<float>(whole));
    return verdict;
}
