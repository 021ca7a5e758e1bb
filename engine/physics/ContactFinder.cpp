#include "engine/physics/ContactFinder.h"

#include "engine/device/Clock.h"

namespace engine {
namespace {

/// Surfaces nearer than this are contacts whichever way the body moves.
constexpr float kNear = 0.02f;

/// Bodies rest this far off a surface, so that a level ray from a foot clears the floor.
constexpr float kRestGap = 0.0005f;

/// Smaller errors are left alone, or rounding would keep a resting body astir.
constexpr float kSlop = 0.0002f;

Vec3 StepMotion(const ColliderProxy& proxy)
{
    return proxy.IsDynamic() ? proxy.body->Velocity() * kPhysicsStep : Vec3(0);
}

/// The edge of a box counts as the face that it leans to. Otherwise every seam between two boxes would
/// throw a running capsule up or off its line, and one standing on a brink would slide off.
Vec3 FaceNormal(const ConvexShape& box, Vec3 normal)
{
    const Vec3 local = inverse(box.rotation) * normal;
    const Vec3 lean = abs(local);
    const int axis = lean.y >= lean.x && lean.y >= lean.z ? 1 : lean.x >= lean.z ? 0 : 2;

    // Well round an upright edge it is a wall's corner and no seam, and the body should glance off.
    if (std::abs(normal.y) < 0.01f && lean[axis] < 0.9f)
        return normal;
    Vec3 face{0};
    face[axis] = glm::sign(local[axis]);
    return box.rotation * face;
}

/// `gap` was measured after `mover` had gone `travel`; the contact is reckoned from where it is now.
Contact MakeContact(ColliderProxy& mover, ColliderProxy& obstacle, const Gap& gap, Vec3 travel)
{
    Contact contact{&mover, &obstacle, gap, false};
    Vec3& normal = contact.gap.normal;
    float& distance = contact.gap.distance;
    const Vec3 motion = StepMotion(mover);

    distance -= kRestGap;
    if (mover.body->isRotationFrozen) {
        if (obstacle.shape.kind == ConvexShape::Kind::Box)
            normal = FaceNormal(obstacle.shape, normal);
        // A slope holds a body that is not going anywhere, however slippery the body is.
        if (contact.IsFloor() && Flat(motion) == Vec3(0)) {
            distance /= normal.y;
            normal = kUp;
        }
    }
    distance -= dot(travel, normal);
    if (std::abs(distance) < kSlop)
        distance = 0;
    contact.gap.point -= travel;
    contact.isTouching =
        distance + std::min(dot(motion - StepMotion(obstacle), normal), 0.0f) < kTouchDistance;
    return contact;
}

Vec3 SlideAlong(Vec3 motion, const Gap& gap)
{
    return motion - gap.normal * std::min(dot(motion, gap.normal) + std::max(gap.distance, 0.0f), 0.0f);
}

} // namespace

ContactFinder::ContactFinder()
{
    ahead.reserve(64);
    patch.reserve(8);
}

Extent ContactFinder::Reach(const ColliderProxy& mover)
{
    return mover.extent.Grown(Vec3(kNear + length(StepMotion(mover))));
}

void ContactFinder::Find(ColliderProxy& mover, const CollisionSpace::Proxies& nearby,
                         std::vector<Contact>& contacts)
{
    Vec3 motion = StepMotion(mover);
    const std::size_t first = contacts.size();
    ahead.clear();
    for (ColliderProxy* other : nearby) {
        if (other->collider.isTrigger || other->body == mover.body)
            continue;
        const Gap gap = GapBetween(mover.shape, other->shape);
        if (gap.distance < kNear)
            AddResting(mover, *other, gap, contacts);
        else if (gap.distance < length(motion) + kNear)
            ahead.push_back(other);
    }

    // Only the motion that nearer surfaces leave is swept, so faces hidden behind them are never met.
    for (std::size_t i = first; i < contacts.size(); ++i)
        motion = SlideAlong(motion, contacts[i].gap);
    while (const std::optional<Contact> impact = TakeFirstImpact(mover, motion)) {
        contacts.push_back(*impact);
        motion = SlideAlong(motion, impact->gap);
    }
}

void ContactFinder::AddResting(ColliderProxy& mover, ColliderProxy& obstacle, const Gap& gap,
                               std::vector<Contact>& contacts)
{
    // A box that can tip over needs its whole patch to lie still.
    patch.clear();
    if (!mover.body->isRotationFrozen && mover.shape.kind == ConvexShape::Kind::Box &&
        obstacle.shape.kind == ConvexShape::Kind::Box)
        AddBoxGaps(mover.shape, obstacle.shape, kNear, patch);
    if (patch.empty())
        patch.push_back(gap);
    for (const Gap& corner : patch)
        contacts.push_back(MakeContact(mover, obstacle, corner, Vec3(0)));
}

std::optional<Contact> ContactFinder::TakeFirstImpact(ColliderProxy& mover, Vec3 motion)
{
    ColliderProxy* struck = nullptr;
    float soonest = 0;
    for (ColliderProxy* other : ahead) {
        const std::optional<float> share = Sweep(mover.shape, motion, other->shape);
        if (share && (!struck || *share < soonest)) {
            struck = other;
            soonest = *share;
        }
    }
    if (!struck)
        return std::nullopt;
    std::erase(ahead, struck);
    const Vec3 travel = motion * soonest;
    return MakeContact(mover, *struck, GapBetween(mover.shape.MovedBy(travel), struck->shape), travel);
}

} // namespace engine
