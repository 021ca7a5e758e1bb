/*
 * Plays at random under a mood that changes now and then. Each frame of Play may change the mood,
 * then scribbles or travels, presses buttons, advances the session by a length that Mishaps
 * chooses, and lets the watchdog check the result. Travel steers along a heading, which in the
 * Follow mood comes from a list of stops built out of the route. The draws share one generator, so
 * their order is part of what a seed reproduces.
 */
#include "tools/pilot/Monkey.h"

#include "engine/device/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "game/flow/checkpoints/CheckPoint.h"
#include "game/flow/checkpoints/CheckPointController.h"
#include "game/flow/managers/GameManager.h"
#include "game/flow/managers/RfHolder.h"
#include "game/player/Player.h"
#include "tools/pilot/Control.h"
#include "tools/pilot/Nearest.h"
#include "tools/pilot/Session.h"

#include <algorithm>

using namespace engine;

namespace {

// Clear of the numbers that Hands uses, 0 to 3, so that scribbling does not move its fingers.
constexpr int kFirstSpareFinger = 100;
constexpr int kSpareFingers = 5;
constexpr float kPassingDistance = 0.7f;

const Player& Character()
{
    return *RfHolder::Instance()->player;
}

Vec3 NextCheckPoint()
{
    const auto& checkPoints = RfHolder::Instance()->checkPointController->listCheckPoint;
    // At the last checkpoint there is no next one, so the index stops at the last entry.
    return checkPoints[std::min<std::size_t>(Profile().checkPoint + 1, checkPoints.size() - 1)]->Position();
}

void TapKey(Key key)
{
    The<Input>().SetKey(key, true);
    The<Input>().SetKey(key, false);
}

} // namespace

// The inverted seed gives the mishaps a sequence of their own while one number still fixes the
// whole run.
Monkey::Monkey(Session& session, std::uint64_t seed)
    : session(session), random(seed), mishaps(session.TheApp(), ~seed), watchdog(session, mishaps)
{
}

void Monkey::Play(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        if (OnceIn(mood == Mood::Follow || mood == Mood::Soar ? 400 : 120))
            ChangeMood();
        if (mood == Mood::Scribble)
            Scribble();
        else if (mood != Mood::Rest && RfHolder::Instance() && !Time().IsPaused())
            Travel();
        if (mood != Mood::Rest)
            PressButtons();
        session.Frame(mishaps.NextFrame());
        watchdog.Check();
    }
}

void Monkey::ChangeMood()
{
    using enum Mood;
    static constexpr Mood kMoods[]{Follow, Follow, Follow, Rush, Stray, Stray, Soar, Scribble, Rest};
    mood = random.Pick(kMoods);
    const float angle = random.Range(0.0f, glm::two_pi<float>());
    heading = {std::sin(angle), 0, std::cos(angle)};
    stops.clear();
    hands.LiftAll();
    // Scribble presses fingers and keys that the hands keep no record of, so LiftAll alone would
    // leave them down.
    The<Input>().ReleaseAll();
}

void Monkey::Travel()
{
    if (Character().isDie)
        stops.clear();
    else if (mood == Mood::Follow)
        heading = AlongRoute();
    else if (mood == Mood::Rush)
        heading = Normalized(Flat(NextCheckPoint() - Character().Position()));
    else if (mood == Mood::Soar)
        Soar();

    hands.Steer(heading);
    // The foe outlasts a change of mood, because only FindRoute clears it.
    if (foe && mood != Mood::Rush)
        Fight();
    else if (mood == Mood::Follow && heading != Vec3(0))
        hands.Look(heading - kUp * 0.4f);
    if (OnceIn(mood == Mood::Follow ? 150 : 25))
        TapKey(Key::Space);
}

void Monkey::Fight()
{
    hands.Aim(Normalized(foe->Position() - MainCamera()->Position()));
    if (!OnceIn(10))
        return;
    for (const Ref<SceneObject>& button : ButtonsInReach())
        if (button->Name() == "FruitButton" || button->Name().ends_with("RocketButton"))
            Hands::Tap(*button);
}

// Over the walls and as far off as the jetpack goes.
void Monkey::Soar()
{
    if (!OnceIn(10))
        return;
    for (const Ref<SceneObject>& button : ButtonsInReach()) {
        if (button->Name() == "JetpackBooster") {
            Hands::Tap(*button);
        } else if (button->Name() == "FlyButton" && !Character().isFlying) {
            // Hold does nothing while the holding finger is down on another button, so that one is
            // let go first.
            hands.LetGo();
            hands.Hold(*button);
        }
    }
}

void Monkey::FindRoute()
{
    foe = {};
    AddStops(RouteOf(Profile().checkPoint));
    stops.push_back({NextCheckPoint()});
    const auto distance = [](const Stop& stop) { return glm::distance(stop.point, Character().Position()); };
    // Three times in four it skips the stops before the nearest one, and otherwise starts from the
    // first, however far back. With stops A, B, C and the checkpoint, and B nearest, only A goes.
    if (!OnceIn(4))
        stops.erase(stops.begin(), std::ranges::min_element(stops, {}, distance));
    // Reversed so that the next stop can be popped off the end. The checkpoint is always among
    // them, so the list is never empty here.
    std::ranges::reverse(stops);
}

// It waits for nothing, and heads for where a thing is now.
void Monkey::AddStops(const std::vector<Step>& steps)
{
    using enum Step::Kind;
    for (const Step& step : steps) {
        const Ref<SceneObject> object = Nearest(step.target.name, Character().Position());
        const bool leadsOn = step.kind == Go || step.kind == Pass || step.kind == Jump;
        // Conditions are not tested: a coin toss picks the branch, whose steps are added in place.
        if (step.kind == If || step.kind == Choice)
            AddStops(OnceIn(2) ? step.steps : step.otherwise);
        else if (step.kind == Step::Kind::Fight)
            foe = object;
        else if (leadsOn && step.target.name.empty())
            stops.push_back({step.target.point, step.kind == Jump});
        else if (leadsOn && object)
            stops.push_back({object->Position(), step.kind == Jump});
    }
}

Vec3 Monkey::AlongRoute()
{
    if (stops.empty())
        FindRoute();
    const Vec3 offset = Flat(stops.back().point - Character().Position());
    if (glm::length(offset) < kPassingDistance) {
        // The heading returned for this frame still points at the stop just passed; the next call
        // turns to the new one. A stop that takes a jump gets it here, on setting out towards it.
        stops.pop_back();
        if (!stops.empty() && stops.back().takesJump)
            TapKey(Key::Space);
    }
    return Normalized(offset);
}

// In no sensible order: a finger may come down twice, or move and lift without having come down.
void Monkey::Scribble()
{
    auto& input = The<Input>();
    const int finger = kFirstSpareFinger + random.Range(0, kSpareFingers);
    switch (random.Range(0, 5)) {
    case 0: return input.PressFinger(finger, AnyPixel());
    case 1: return input.MoveFinger(finger, AnyPixel());
    case 2: return input.LiftFinger(finger);
    case 3:
        return input.SetKey(static_cast<Key>(random.Range(0, static_cast<int>(Key::Right) + 1)), OnceIn(2));
    default: return;
    }
}

void Monkey::PressButtons()
{
    // Again and again on the same spot, also while its screen fades.
    if (lastTapped && OnceIn(3))
        Hands::Tap(*lastTapped);
    if (OnceIn(12))
        lastTapped = {};

    // Most advertisements are sat out, or there would be few boosters.
    CloseAdvertisementWhenOver();
    const bool isPlaying = !Time().IsPaused();
    // A try comes about once in 20 frames of play and once in 6 while paused. Out of the
    // foreground only a tenth of these go through, so about one frame in 60 while paused.
    if (!OnceIn(isPlaying ? 20 : 6) || (!session.TheApp().IsInForeground() && !OnceIn(10)))
        return;
    const auto buttons = ButtonsInReach();
    if (buttons.empty())
        return;
    SceneObject& button = *random.Pick(buttons);
    const std::string& name = button.Name();
    const bool interrupts = name == "ShopButton" || name == "SettingsButton" || name.ends_with("Booster");
    if (interrupts && !OnceIn(6))
        return;

    if (name == "FlyButton" || OnceIn(8)) {
        // The finger stays down after this, until another hold, a change of mood or a booster's
        // flight lets it go.
        hands.LetGo();
        hands.Hold(button);
        return;
    }
    Hands::Tap(button);
    if (OnceIn(2))
        lastTapped = button;
    // A second tap in the same frame tries two buttons of a screen at once, or the same one twice.
    if (!isPlaying && OnceIn(6))
        Hands::Tap(*random.Pick(buttons));
}

Vec2 Monkey::AnyPixel()
{
    // Slightly past each edge too: across 1280 pixels, from -64 to 1344.
    return Device().ScreenSize() * Vec2{random.Range(-0.05f, 1.05f), random.Range(-0.05f, 1.05f)};
}
