/*
 * Stops game time now and then to turn the camera round the character and judge what it shows.
 * Look freezes the clock, steers the rig to up to six views with TurnTo, lets each settle and
 * hands it to Judge, which counts it and keeps the worst for SaveWorst and NoteFigures. CanGoOn is
 * asked between frames, because these go straight to the session and not through the pilot, which
 * sees to screens.
 */
#include "tools/pilot/Survey.h"

#include "engine/Engine.h"
#include "engine/device/Clock.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/flow/managers/GameManager.h"
#include "game/flow/managers/RfHolder.h"
#include "game/player/Player.h"
#include "game/player/camera/FollowPlayer.h"
#include "tools/pilot/Control.h"
#include "tools/pilot/Session.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

using namespace engine;

namespace {

constexpr int kViewsALook = 6;
constexpr float kLeastSecondsBetween = 3;
constexpr float kMostSecondsBetween = 6;
constexpr int kWorstKept = 6;

// A person's drag: some 900 pixels a second, in swipes.
constexpr float kPixelsAFrame = 15;

constexpr float kCloseEnough = 0.3f; ///< Degrees.
constexpr int kMostFramesToTurn = 600;
constexpr float kSettlingSeconds = 0.4f;
constexpr float kHiddenBelow = 0.5f;

const Player& Character()
{
    return *RfHolder::Instance()->player;
}

SceneObject& Rig()
{
    return FollowPlayer::Instance()->Object();
}

/// The character's looks, without the effects around it.
const SceneObject& LooksOfCharacter()
{
    const SceneObject& player = Character().Object();
    for (const auto& child : player.Children())
        if (child->Name() == "Looks")
            return *child;
    return player;
}

} // namespace

Survey::Survey(Session& session, std::uint64_t seed)
    : session(session), random(seed), judge([&session] { return session.Picture(); })
{
}

bool Survey::IsDue() const
{
    return Time().GameTime() >= nextAt;
}

// The holder is tested first, since Character() goes through it. An unset checkpoint passes; once
// Look has set it, reaching another one ends the look.
bool Survey::CanGoOn() const
{
    return RfHolder::Instance() && !session.HasWon() && session.TheApp().IsInForeground() &&
           !Character().isDie && Character().Object().IsActive() && !Character().isCannotMove &&
           (!checkPoint || Profile().checkPoint == *checkPoint);
}

void Survey::Frame()
{
    session.Frame();
}

void Survey::Look(int span)
{
    // Set before the checks, so that a look that is refused also waits 3 to 6 seconds for the
    // next.
    nextAt = Time().GameTime() + random.Range(kLeastSecondsBetween, kMostSecondsBetween);
    checkPoint.reset();
    // A pause already under way is left alone, because the end of this method sets the scale to 1.
    if (!CanGoOn() || Time().IsPaused())
        return;

    // Game time stands still while it looks round, so that the route keeps time with the traps. The rig turns
    // and settles all the same, since it follows the drag frame by frame.
    const Vec3 velocity = Character().rb->Velocity();
    checkPoint = Profile().checkPoint;
    Time().SetScale(0);
    const FollowPlayer& rig = *FollowPlayer::Instance();
    std::array<int, kViewsALook> order{};
    std::iota(order.begin(), order.end(), 0);
    // Shuffles the six bands of pitch, so that each has one turn but not in step with the yaw.
    for (int i = kViewsALook - 1; i > 0; --i)
        std::swap(order[i], order[random.Range(0, i)]);
    const float phase = random.Range(0.0f, 360.0f);
    for (int i = 0; i < kViewsALook && CanGoOn(); ++i) {
        // Band 2 with a random 0.5 gives 2.5 / 6, or 0.417; between limits of -20 and 60 that is a
        // pitch of about 13. The yaws lie 60 degrees apart from a random start.
        const float share = (static_cast<float>(order[i]) + random.Value()) / kViewsALook;
        if (!TurnTo(phase + 360.0f * static_cast<float>(i) / kViewsALook,
                    glm::mix(rig.minY, rig.maxY, share)))
            break;
        // Adds up frame times, about 24 of them, since game time stands still here.
        for (float time = 0; time < kSettlingSeconds && CanGoOn(); time += Session::kFrameTime)
            Frame();
        if (CanGoOn())
            Judge(span);
    }
    // TurnTo lifts the finger only when it succeeds; this ends a drag that it broke off.
    hands.LiftCamera();
    Frame();
    if (Profile().checkPoint != checkPoint)
        return; // Reached while it looked round: the checkpoint's screen holds play now.
    Time().SetScale(1);
    Character().rb->SetVelocity(velocity);
}

bool Survey::TurnTo(float yaw, float pitch)
{
    const float degreesAPixel = FollowPlayer::Instance()->speedRotate;
    for (int frame = 0; frame < kMostFramesToTurn && CanGoOn(); ++frame) {
        const Vec3 angles = Rig().Angles();
        // Wrapping the difference turns the rig the short way: from 350 to 10 is 20 degrees, not
        // -340.
        const Vec2 error(SignedAngle(yaw - angles.y), pitch - SignedAngle(angles.x));
        if (glm::all(glm::lessThan(glm::abs(error), Vec2(kCloseEnough)))) {
            hands.LiftCamera();
            return true;
        }
        // Dragging down the screen looks down.
        Vec2 pixels = Vec2(error.x, -error.y) / degreesAPixel;
        // Shortens a longer drag to 15 pixels and keeps its direction: 30 degrees at 0.2 a pixel
        // is 150 pixels, cut to 15. The length is not 0, since the test above would have returned.
        hands.Drag(pixels * std::min(1.0f, kPixelsAFrame / glm::length(pixels)));
        Frame();
    }
    return false;
}

void Survey::Judge(int span)
{
    const Camera& camera = *MainCamera();
    View view{.span = span,
              .place = Character().Position(),
              .yaw = SignedAngle(camera.Object().Angles().y),
              .pitch = SignedAngle(camera.Object().Angles().x),
              .verdict = judge.Judge(camera, LooksOfCharacter())};
    ++views;
    inside += view.verdict.IsInside();
    hidden += view.verdict.seenShare < kHiddenBelow;
    if (view.verdict.IsInside() || view.verdict.seenShare < kHiddenBelow)
        fmt::print(stderr,
                   "tarnvault-pilot: {} in span {} at [{:.1f}, {:.1f}, {:.1f}], yaw {:.0f}, pitch {:.0f}, "
                   "{:.0f}% seen\n",
                   view.verdict.IsInside() ? "inside " + view.verdict.inside : std::string("hidden"), span,
                   view.place.x, view.place.y, view.place.z, view.yaw, view.pitch,
                   view.verdict.seenShare * 100);

    const auto isWorse = [](const View& a, const View& b) { return a.Badness() > b.Badness(); };
    // When the list is full, a view no worse than the last one kept is dropped here, before a
    // picture is drawn for it.
    if (view.Badness() <= 0 || (std::ssize(worst) == kWorstKept && !isWorse(view, worst.back())))
        return;
    if (session.KeepsPictures())
        view.picture = session.Picture();
    // Keeps the worst first and equals in order of arrival: a 5 joining 9, 7, 5, 4, 3, 2 goes
    // after the 5, and the 2 falls out.
    worst.insert(std::ranges::upper_bound(worst, view, isWorse), std::move(view));
    if (std::ssize(worst) > kWorstKept)
        worst.pop_back();
}

void Survey::SaveWorst() const
{
    for (std::size_t i = 0; i < worst.size(); ++i)
        if (worst[i].picture)
            worst[i].picture->SavePng(
                fmt::format("{}/worst-{}-span{:02}.png", session.PictureFolder(), i + 1, worst[i].span));
}

void Survey::NoteFigures() const
{
    std::string list;
    for (const View& view : worst)
        list += fmt::format(R"({}{{"span":{},"place":[{:.1f},{:.1f},{:.1f}],"yaw":{:.0f},"pitch":{:.0f},)"
                            R"("inside":{},"in":"{}","seen":{:.2f}}})",
                            list.empty() ? "" : ",", view.span, view.place.x, view.place.y, view.place.z,
                            view.yaw, view.pitch, view.verdict.IsInside(), view.verdict.inside,
                            view.verdict.seenShare);
    session.Note("views", views);
    session.Note("inside", inside);
    session.Note("hidden", hidden);
    // With no views kept this is `[]`, which Report can still parse.
    session.Note("worst", '[' + list + ']');
}
