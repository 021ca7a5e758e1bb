#include "tools/pilot/Newcomer.h"

#include "game/player/camera/FollowPlayer.h"
#include "tools/pilot/Session.h"

using namespace engine;

namespace {

constexpr int kReactionFrames = 18; // 0.3 s

// Someone watching a trap sets off once it has passed, at some moment over the next few tenths.
constexpr float kMostHesitation = 0.3f;

constexpr float kMostSteerError = 5;
constexpr float kMostAimError = 3;
constexpr int kFewestFramesPerError = 30;
constexpr int kMostFramesPerError = 90;

// A drag starts once the view is well off, and stops when it is nearly right, or when the finger is
// tired of it. Aiming, a person nudges the sight until it is on the target; running, a view a little off
// will do. A quick swipe on glass moves at 1500 pixels a second.
constexpr float kDegreesToStartDrag = 6;
constexpr float kDegreesToStartAiming = 2.5f;
constexpr float kDegreesToStopDrag = 1.5f;
constexpr float kMostPixelsAFrame = 1500 * Session::kFrameTime;
constexpr float kDragShareAFrame = 0.25f;
constexpr int kShortestDrag = 9;
constexpr int kLongestDrag = 27;
constexpr int kShortestRest = 12;
constexpr int kLongestRest = 30;

} // namespace

Newcomer::Newcomer(std::uint64_t seed) : random(seed ^ 0x6e6577636f6d6572) {}

void Newcomer::Press(SceneObject& control)
{
    Later([target = Ref<SceneObject>(control)] {
        if (target && target->IsActive())
            Tap(*target);
    });
}

void Newcomer::Steer(Vec3 direction)
{
    DrawErrors();
    const Vec3 skewed = Skewed(direction, steerError, 0);
    steering.push_back(skewed);
    Later([this, skewed] {
        steering.pop_front();
        Hands::Steer(skewed);
    });
}

Vec3 Newcomer::Aim(Vec3 direction)
{
    return Turn(direction, kDegreesToStartAiming);
}

Vec3 Newcomer::Look(Vec3 direction)
{
    return Turn(direction, kDegreesToStartDrag);
}

Vec3 Newcomer::Turn(Vec3 direction, float degreesToStartDrag)
{
    DrawErrors();
    const Vec3 aimed = Skewed(direction, aimYawError, aimPitchError);
    const Vec2 degrees = TurnTowards(aimed);
    const float error = std::max(std::abs(degrees.x), std::abs(degrees.y));
    if (isDragging && (frame >= dragEnds || error < kDegreesToStopDrag)) {
        isDragging = false;
        LiftCamera();
        restEnds = frame + random.Range(kShortestRest, kLongestRest + 1);
    } else if (!isDragging && frame >= restEnds && error > degreesToStartDrag) {
        isDragging = true;
        dragEnds = frame + random.Range(kShortestDrag, kLongestDrag + 1);
    }
    if (isDragging) {
        const Vec2 pixels = degrees * kDragShareAFrame / FollowPlayer::Instance()->speedRotate;
        Drag(pixels * std::min(1.0f, kMostPixelsAFrame / std::max(glm::length(pixels), 1e-3f)));
    }
    return aimed;
}

void Newcomer::LiftAll()
{
    intents.clear();
    steering.clear();
    isDragging = false;
    Hands::LiftAll();
}

Vec3 Newcomer::StillToCome(float speed) const
{
    Vec3 way(0);
    for (const Vec3& direction : steering)
        way += direction / std::max(glm::length(direction), 1.0f);
    return way * speed * Session::kFrameTime;
}

float Newcomer::Hesitation()
{
    return random.Range(0.0f, kMostHesitation);
}

void Newcomer::BeforeFrame()
{
    ++frame;
    while (!intents.empty() && intents.front().due <= frame) {
        const std::function<void()> act = std::move(intents.front().act);
        intents.pop_front();
        act();
    }
}

void Newcomer::Later(std::function<void()> act)
{
    intents.push_back({frame + kReactionFrames, std::move(act)});
}

Vec3 Newcomer::Skewed(Vec3 direction, float yaw, float pitch) const
{
    const Vec3 side = glm::cross(kUp, direction);
    const Quat tilt =
        glm::length(side) > 1e-4f ? glm::angleAxis(glm::radians(pitch), Normalized(side)) : kNoRotation;
    return glm::angleAxis(glm::radians(yaw), kUp) * (tilt * direction);
}

void Newcomer::DrawErrors()
{
    if (frame < errorsLast)
        return;
    errorsLast = frame + random.Range(kFewestFramesPerError, kMostFramesPerError + 1);
    steerError = random.Range(-kMostSteerError, kMostSteerError);
    aimYawError = random.Range(-kMostAimError, kMostAimError);
    aimPitchError = random.Range(-kMostAimError, kMostAimError);
}
