/*
 * Measures gaps, overlaps and impacts between convex shapes by building Bullet shapes for each
 * call and running its distance, penetration and cast routines on them. `Touch` and `GapBetween`
 * begin with `ShallowGap`, which answers only while the cores of the shapes are apart. Without an
 * answer, `Touch` assumes contact and `GapBetween` turns to the slower penetration test. `Sweep`
 * and `Pierce` share `CastWith`, each with its own cast algorithm.
 */
#include "engine/physics/ConvexShape.h"

#include "engine/physics/Bullet.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btSubSimplexConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <variant>

namespace engine {
namespace {

/// A shape in Bullet's terms, cheap enough to build for each test.
class BulletShape {
public:
    explicit BulletShape(const ConvexShape& from) : pose(ToBullet(from.center, from.rotation))
    {
        const Vec3 half = from.halfSize;
        switch (from.kind) {
        case ConvexShape::Kind::Box:
            // A margin would round the edges, and make a groove of every seam in a floor.
            shape = &storage.emplace<btBoxShape>(ToBullet(half));
            shape->setMargin(0);
            break;
        case ConvexShape::Kind::Sphere: shape = &storage.emplace<btSphereShape>(half.x); break;
        case ConvexShape::Kind::Capsule:
            // Bullet wants the distance between the centers of the round ends, while `half.y`
            // reaches to the tip. A radius of 0.5 and a half height of 1 give 2 * (1 - 0.5) = 1.
            shape = &storage.emplace<btCapsuleShape>(half.x, 2 * (half.y - half.x));
            break;
        }
    }

    // `shape` points into this object's own `storage`, so a copy would point into the original.
    BulletShape(const BulletShape&) = delete;
    BulletShape& operator=(const BulletShape&) = delete;

    // Throws when the shape was not built as a box.
    const btBoxShape& Box() const { return std::get<btBoxShape>(storage); }

    btTransform pose;
    btConvexShape* shape = nullptr;

private:
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape> storage;
};

/// A round shape is a point or a line with a margin. This is exact and quick while those cores are apart.
std::optional<Gap> ShallowGap(const BulletShape& a, const BulletShape& b)
{
    constexpr double kTooCloseForANormal = 1e-6;
    btGjkEpaSolver2::sResults result;
    // Bullet measures between the cores here, so the margins come off afterwards. Two spheres of
    // radius 0.5 with centers 0.8 apart give 0.8 - 0.5 - 0.5 = -0.2, an overlap that still needs
    // no penetration test.
    if (!btGjkEpaSolver2::Distance(a.shape, a.pose, b.shape, b.pose, btVector3(0, 1, 0), result) ||
        result.distance < kTooCloseForANormal)
        return std::nullopt;
    const btVector3 normal = (result.witnesses[0] - result.witnesses[1]).normalized();
    // The witness lies on the core of `b`; its margin carries the point out to the surface.
    return Gap{FromBullet(result.witnesses[1] + normal * b.shape->getMargin()), FromBullet(normal),
               static_cast<float>(result.distance - a.shape->getMargin() - b.shape->getMargin())};
}

template <class Cast>
std::optional<float> CastWith(const ConvexShape& mover, Vec3 motion, const ConvexShape& obstacle)
{
    const BulletShape a(mover);
    const BulletShape b(obstacle);
    const btTransform end(a.pose.getBasis(), a.pose.getOrigin() + ToBullet(motion));
    btVoronoiSimplexSolver simplex;
    btConvexCast::CastResult result;
    // The obstacle has the same pose at both ends and the mover keeps its rotation, so the
    // fraction is a share of `motion` alone.
    if (!Cast(a.shape, b.shape, &simplex).calcTimeOfImpact(a.pose, end, b.pose, b.pose, result))
        return std::nullopt;
    return static_cast<float>(result.m_fraction);
}

} // namespace

Extent ConvexShape::WorldExtent() const
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each turned axis adds its absolute part to every world axis. Half sides of 2, 1 and 1,
    // turned by 45 degrees about y, reach 0.707 * 2 + 0.707 * 1 = 2.12 along x. A round shape gets
    // the extent of its turned box, which may be too large but never too small.
    const Vec3 reach = abs(axes[0]) * halfSize.x + abs(axes[1]) * halfSize.y + abs(axes[2]) * halfSize.z;
    return {center - reach, center + reach};
}

bool Touch(const ConvexShape& a, const ConvexShape& b)
{
    const std::optional<Gap> gap = ShallowGap(BulletShape(a), BulletShape(b));
    return !gap || gap->distance <= kTouchDistance;
}

Gap GapBetween(const ConvexShape& a, const ConvexShape& b)
{
    const BulletShape first(a);
    const BulletShape second(b);
    if (const std::optional<Gap> gap = ShallowGap(first, second))
        return *gap;
    btGjkEpaSolver2::sResults result;
    // When this fails as well, the answer is a distance of 0 with the normal upwards, at the
    // center of `a`.
    if (!btGjkEpaSolver2::Penetration(first.shape, first.pose, second.shape, second.pose, btVector3(0, 1, 0),
                                      result))
        return {.point = a.center};
    // The normal comes in the first shape's own axes and has to be turned into the world's.
    return {FromBullet(result.witnesses[1]), FromBullet(first.pose.getBasis() * result.normal),
            static_cast<float>(result.distance)};
}

void AddBoxGaps(const ConvexShape& a, const ConvexShape& b, float reach, std::vector<Gap>& gaps)
{
    struct Collector final : btDiscreteCollisionDetectorInterface::Result {
        Collector(float reach, std::vector<Gap>& gaps) : reach(reach), gaps(gaps) {}
        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3& normal, const btVector3& point, btScalar depth) override
        {
            // The depth is negative and counts from the grown box, so the reach is added back.
            // With a reach of 0.05, a true gap of 0.03 arrives as -0.02 and is stored as 0.03.
            gaps.push_back({FromBullet(point), FromBullet(normal), static_cast<float>(depth) + reach});
        }

        float reach;
        std::vector<Gap>& gaps;
    } collector(reach, gaps);

    // The detector sees only overlaps, so the second box is grown by the reach.
    const BulletShape first(a);
    const BulletShape second({b.kind, b.halfSize + reach, b.center, b.rotation});
    btDiscreteCollisionDetectorInterface::ClosestPointInput poses;
    poses.m_transformA = first.pose;
    poses.m_transformB = second.pose;
    btBoxBoxDetector(&first.Box(), &second.Box()).getClosestPoints(poses, collector, nullptr);
}

std::optional<float> Sweep(const ConvexShape& mover, Vec3 motion, const ConvexShape& obstacle)
{
    return CastWith<btGjkConvexCast>(mover, motion, obstacle);
}

std::optional<float> Pierce(Vec3 origin, Vec3 ray, const ConvexShape& shape)
{
    // The half size stays 0, which makes this sphere a point.
    const ConvexShape point{.kind = ConvexShape::Kind::Sphere, .center = origin};
    const std::optional<float> share = CastWith<btSubsimplexConvexCast>(point, ray, shape);
    if (!share || *share <= 0 || *share > 1)
        return std::nullopt;

    // The cast also reports a hit wherever it gives up on a ray that passes by.
    constexpr float kRounding = 0.0002f;
    // Measures again from the reported point of impact, and keeps the hit only if that point lies
    // at the surface. No gap at all means that the cores meet, which counts as a hit too.
    const std::optional<Gap> gap = ShallowGap(BulletShape(point.MovedBy(ray * *share)), BulletShape(shape));
    return !gap || gap->distance < kRounding ? share : std::nullopt;
}

} // namespace engine
