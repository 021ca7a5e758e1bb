// The pilot's way from span to span and through the screens. PilotSteps.cpp has the steps of a route.
#include "tools/pilot/Pilot.h"

#include "engine/scene/World.h"
#include "game/flow/checkpoints/CheckPoint.h"
#include "game/flow/checkpoints/CheckPointController.h"
#include "game/flow/managers/GameManager.h"
#include "game/flow/managers/RfHolder.h"
#include "game/player/Player.h"
#include "tools/pilot/Newcomer.h"
#include "tools/pilot/Session.h"

#include <algorithm>
#include <ranges>

using namespace engine;

namespace {

constexpr int kMostTriesAtASpan = 12;
// At 60 frames a second this is two minutes, and the limit for a screen below is 15 seconds.
constexpr int kMostFramesInAStep = 120 * 60;
constexpr int kMostFramesForAScreen = 15 * 60;
constexpr int kFramesBetweenPictures = 150;

const Player& Character()
{
    return *RfHolder::Instance()->player;
}

} // namespace

// The parameter has been moved from by the time the hands are made, so they read the member, which
// must be declared before them.
Pilot::Pilot(Session& session, FlightPlan plan)
    : session(session), plan(std::move(plan)),
      hands(this->plan.newcomer ? std::make_unique<Newcomer>(*this->plan.newcomer)
                                : std::make_unique<Hands>())
{
}

// Flies span after span until the game is won or the planned end is reached. An Interruption
// thrown from deep within a step abandons the span and names where to go on, which may be the same
// span, a later one or the first. The tries count interruptions in a row and start over only when
// a span is completed.
void Pilot::Fly()
{
    session.ForgetWin();
    session.AwaitCourse();
    span = Profile().checkPoint;
    for (int tries = 0; !session.HasWon() && !(plan.to && span >= *plan.to);) {
        if (++tries > kMostTriesAtASpan)
            GiveUp("it dies every time");
        try {
            FlySpan();
            ++span;
            tries = 0;
        } catch (const Interruption& interruption) {
            span = interruption.nextSpan;
        }
    }
    hands->LiftAll();
    if (session.HasWon())
        AwaitAny({&playAgain});
    if (plan.restarts)
        Restart();
}

void Pilot::FlySpan()
{
    framesInSpan = 0;
    ++attempts[span];
    session.Note("attempts_max", std::ranges::max(attempts | std::views::values));
    Take({.kind = Step::Kind::Wait, .seconds = 0.5f, .origin = "the span's start"});
    Follow(RouteOf(span));

    const auto& checkPoints = RfHolder::Instance()->checkPointController->listCheckPoint;
    // The last span has no checkpoint after it, so there only the win ends the wait below.
    if (span + 1 < std::ssize(checkPoints))
        Take({.kind = Step::Kind::Go,
              .target = {checkPoints[span + 1]->Position()},
              .origin = "the last stretch"});
    while (!session.HasWon() && Profile().checkPoint <= span)
        Idle();
}

void Pilot::Restart()
{
    TapThrough(AwaitAny({&playAgain}));
    // The reference to the old course must go empty first, or AwaitCourse could take that course
    // for the new one.
    for (const Ref<RfHolder> oldCourse = RfHolder::Instance(); oldCourse; session.Frame())
        if (++framesInStep > kMostFramesInAStep)
            GiveUp("the course never restarts");
    session.AwaitCourse();
}

void Pilot::Frame()
{
    if (++framesInStep > kMostFramesInAStep)
        GiveUp("the step never ends");
    // Actions that the hands have put off are carried out here, so that this very frame sees them.
    hands->BeforeFrame();
    session.Frame();
    // Pictures fall on frames 25, 175, 325 and so on, numbered 0, 1, 2. Further tries at the span
    // add only numbers not yet taken.
    if (framesInSpan++ % kFramesBetweenPictures == 25 && !Time().IsPaused() && !plan.survey)
        PhotographOnce(fmt::format("span-{:02}-{:02}", span, framesInSpan / kFramesBetweenPictures));
    SeeToScreens();
}

// The advertisement goes first, because it covers the other screens. After a win nothing is
// touched, since Fly waits for the button of that screen itself.
void Pilot::SeeToScreens()
{
    SitOutAdvertisement();
    if (session.HasWon())
        return;
    if (Time().IsPaused())
        TapThrough(AwaitAny({&carryOn}));
    if (Character().isDie)
        AnswerDeath();
    if (rate.IsReady())
        TapThrough(AwaitAny({&rate}));
}

void Pilot::AnswerDeath()
{
    const Vec3 place = Character().Position();
    LogWarning("The pilot died in span {} at [{:.1f}, {:.1f}, {:.1f}], during {}", span, place.x, place.y,
               place.z, origin);
    // A planned answer serves for one death only; the following ones are replayed.
    const Answer chosen = std::exchange(answer, Answer::Replay);
    Control& offered = AwaitAny({&declineRevive, &declineSkip, &backToStart, &carryOn});
    if (&offered == &carryOn) { // It fell through a checkpoint as it died.
        TapThrough(carryOn);
        return;
    }
    if (&offered == &backToStart) {
        TapThrough(backToStart);
        throw Interruption{0};
    }
    if (chosen == Answer::Replay) {
        TapThrough(offered);
        TapThrough(AwaitAny({&replay}));
        // Read again after the replay, so that the route resumes from the checkpoint the game has
        // saved.
        throw Interruption{Profile().checkPoint};
    }
    // A revival must meet the screen that declines a revival, and a skip the one that declines a
    // skip.
    if ((chosen == Answer::Revive) != (&offered == &declineRevive))
        GiveUp("this death offers the other screen");
    TapThrough(AwaitAny({&revive, &skip}));
    // After a revival there is no throw, so the interrupted step simply carries on, while a skip
    // leaves the span.
    if (chosen == Answer::Skip) {
        TapThrough(AwaitAny({&carryOn}));
        throw Interruption{Profile().checkPoint};
    }
}

Control& Pilot::AwaitAny(std::initializer_list<Control*> controls)
{
    hands->LiftAll();
    for (int frames = 0; frames < kMostFramesForAScreen; ++frames) {
        // This is the session's frame, not the pilot's own, which would call SeeToScreens again
        // from within itself. The step's frame count therefore stands still during screens.
        session.Frame();
        SitOutAdvertisement();
        for (Control* control : controls) {
            // IsReady counts the frames in which it is asked, so each control is asked once a
            // frame. If two are ready together, the earlier in the list wins.
            if (control->IsReady()) {
                PhotographOnce("screen-" + control->Name());
                return *control;
            }
        }
    }
    GiveUp("no finger can reach " + (*controls.begin())->Name());
}

void Pilot::TapThrough(Control& control)
{
    Hands::Tap(control.Object());
    // The tap takes effect only in the next frame, so three frames pass before an unreachable
    // control counts as a closed screen.
    for (int frames = 0; frames < 3 || control.IsReachable(); ++frames) {
        if (frames > kMostFramesForAScreen)
            GiveUp(control.Name() + " does not close its screen");
        session.Frame();
        SitOutAdvertisement();
    }
}

void Pilot::SitOutAdvertisement()
{
    for (int frames = 0; !session.TheApp().IsInForeground(); ++frames) {
        if (frames > kMostFramesForAScreen)
            GiveUp("an advertisement will not close");
        if (frames == 30)
            PhotographOnce("screen-advertisement");
        // Repeated every frame, so that no finger stays down on the game while it is in the
        // background.
        hands->LiftAll();
        CloseAdvertisementWhenOver();
        session.Frame();
    }
}

void Pilot::PhotographOnce(const std::string& name)
{
    if (photographed.insert(name).second)
        session.Photograph(name);
}

void Pilot::GiveUp(std::string_view reason) const
{
    session.Photograph("stuck");
    // Between courses there is no character to ask, and the place is given as zero.
    const Vec3 place = RfHolder::Instance() ? Character().Position() : Vec3(0);
    throw Stuck(fmt::format("stuck in span {} at [{:.1f}, {:.1f}, {:.1f}], during {}: {}", span, place.x,
                            place.y, place.z, origin, reason));
}
