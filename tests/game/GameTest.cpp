/*
 * Gives the tests a real app on a small course of their own, and the gestures to play it. Play
 * writes the course and its room, launches on them and waits until the course scene is reached.
 * The other helpers then tap, steer and wait on that running app, so a launch has to come first.
 * They share `app`, `hands` and the two folders. A wait that must succeed throws when its time is
 * up, while RunTo answers false.
 */
#include "tests/game/GameTest.h"

#include "engine/device/SettingsStore.h"
#include "engine/physics/RigidBody.h"
#include "game/flow/scenes/SceneIndex.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "tools/pilot/Control.h"

namespace {

// The ground is 1 thick and centred at -0.5, which puts its top at height 0. It reaches from x =
// -70 to 130, so all three checkpoints stand on it.
constexpr const char* kSmallCourse = R"(
- {name: Ground, at: [30, -0.5, 0], size: [200, 1, 200], BoxCollider: {}}
- name: CheckPoints
  CheckPointController: {listCheckPoint: [CheckPoint0, CheckPoint1, CheckPoint2]}
  children:
    - {name: CheckPoint0, template: CheckPoint, CheckPoint: {ID: 0}}
    - {name: CheckPoint1, template: CheckPoint, at: [60, 0, 0], turn: [0, 90, 0], CheckPoint: {ID: 1}}
    - {name: CheckPoint2, template: CheckPoint, at: [90, 0, 0], turn: [0, 90, 0], CheckPoint: {ID: 2}}
- name: FarGate
  at: [0, -50, 0]
  Gate: {doorKnob: GateKnob, valueMove: 2, timeMove: 1}
- {name: GateKnob, Doorknob: {gate: FarGate, valueMove: 0, timeMove: 1}}
- {name: Room, include: course/test-room}
)";

} // namespace

void GameTest::Play(const std::string& room, Save save)
{
    // However often a test launches, the rating panel stays out of its way.
    save.try_emplace("rate", 10);
    // The course includes the room by its path, so this path and the one in the YAML must agree.
    assets.Write("course/course.yaml", kSmallCourse);
    assets.Write("course/test-room.yaml", room);
    Launch(save);
    AwaitCourse();
}

void GameTest::Launch(const Save& save)
{
    // A second launch in one test destroys the former app before making the next, on the same two
    // folders.
    app.emplace(AppOptions{
        .assetFolders = {assets.Path(), ShippedAssets()}, .dataFolder = data.Path(), .debug = debug});
    // No finger held in a former app may carry over.
    hands = {};
    for (const auto& [key, value] : save)
        engine::Settings().SetInt(key, value);
}

void GameTest::AwaitCourse()
{
    // Asking also closes a finished advertisement, which could otherwise hold up the loading.
    const auto hasArrived = [] {
        CloseAdvertisementWhenOver();
        return engine::Scenes().SceneIndex() == kCourseScene;
    };
    if (!RunUntil(hasArrived, 30))
        throw std::runtime_error("the course was never reached");
    RunFor(0.5f);
}

void GameTest::Tap(std::string_view name)
{
    Control control{std::string(name)};
    if (!RunUntil([&] { return control.IsReady(); }))
        throw std::runtime_error("no finger can reach " + std::string(name));
    Hands::Tap(Named(name));
    RunFrames(1);
}

void GameTest::TapAgainAsItFades(std::string_view control)
{
    // The name is looked up anew each time, since the last tap may have changed what is on the
    // screen.
    for (int frame = 0; frame < 30 && Hands::CanReach(Named(control)); ++frame) {
        Hands::Tap(Named(control));
        RunFrames(1);
    }
}

void GameTest::WatchAdvertisement()
{
    // Leaving the foreground is the sign that an advertisement has opened.
    if (!RunUntil([this] { return !app->IsInForeground(); }, 1))
        throw std::runtime_error("no advertisement came");
    const auto isClosed = [this] {
        CloseAdvertisementWhenOver();
        return app->IsInForeground();
    };
    if (!RunUntil(isClosed))
        throw std::runtime_error("the advertisement would not close");
    RunFrames(2);
}

bool GameTest::RunTo(engine::Vec3 point, float limit)
{
    // Height is left out, so a point counts as reached from above or below it.
    const auto offset = [&] { return engine::Flat(point - Character().Position()); };
    const auto isThere = [&] { return glm::length(offset()) < 0.2f; };
    // This is also true after a death or a pause. Dying 3 units short gives true here, but
    // isThere() then makes the answer false.
    const bool hasStopped = RunUntil(
        [&] {
            hands.Steer(engine::Normalized(offset()));
            return isThere() || Character().isDie || engine::Time().IsPaused();
        },
        limit);
    hands.LiftAll();
    return hasStopped && isThere();
}

void GameTest::DeclineAndReplay()
{
    // Not every death offers a revive, and the decline button has another name when none comes
    // within 3 seconds.
    const bool offersRevive = RunUntil([] { return Hands::CanReach(Named("ReviveDecline")); }, 3);
    Tap(offersRevive ? "ReviveDecline" : "SkipDecline");
    Tap("ReplayButton");
    RunFor(0.5f);
}

void GameTest::Buy(std::string_view booster)
{
    Tap(booster);
    WatchAdvertisement();
}

void GameTest::Wield(WeaponType weapon)
{
    Character().playerWeapons->ChangeWeapon(weapon);
}

void GameTest::Drop(engine::Vec3 place)
{
    Character().SetPosition(place);
    // Speed from an earlier run or fall would otherwise carry on from the new place.
    Character().rb->SetVelocity(engine::Vec3(0));
    RunFrames(2);
}
