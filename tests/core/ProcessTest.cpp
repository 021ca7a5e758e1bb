/*
 * Checks the process manager and the timed processes that run on it: fades, moves, countdowns and
 * plain interpolation. A test launches processes and drives them with Step, or through a
 * ProcessRythmer when frames matter. The manager begins a process on launch, updates it in every
 * pass, and on its end calls its handlers and launches what is attached to it. Job records these
 * stages in the shared trace, and Pass returns the marks of a single pass.
 */
#include "core/pool/MemoryPool.h"
#include "core/process/CountDownProcess.h"
#include "core/process/FadeProcess.h"
#include "core/process/LinearInterpolateProcess.h"
#include "core/process/ProcessRythmer.h"
#include "core/process/SpriteFadeProcess.h"
#include "core/process/TranformInterpolateProcess.h"
#include "core/process/Vector3InterpolateProcess.h"
#include "engine/canvas/UiImage.h"
#include "engine/device/Application.h"
#include "tests/core/CoreTest.h"
#include "tests/support/Allocations.h"

using namespace engine;
using namespace Zorvik::Core::Runtime::Process;
using namespace std::chrono_literals;
using std::make_shared;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Pointwise;

namespace {

/// Notes "<a" when it begins, "a" for a step and "a>" when it is finished.
struct Job final : Process {
    explicit Job(std::string name) : name(std::move(name)) {}

    void OnBegin() override { Trace::Note("<" + name + " "); }
    void OnTerminate() override { Trace::Note(name + "> "); }
    void Pause(bool) override { Trace::Note(name + "| "); }

    void Update(float) override
    {
        // The mark is written before the step runs, so a step that throws is still seen.
        Trace::Note(name + " ");
        step(*this);
    }

    std::string name;
    std::function<void(Process&)> step = [](Process&) {};
};

class Processes : public CoreTest {
protected:
    template <class T, class... Args>
    std::shared_ptr<T> Launch(Args... args)
    {
        auto process = make_shared<T>(args...);
        manager.LaunchProcess(process);
        return process;
    }

    void Step(float dt, int times = 1)
    {
        while (times-- > 0)
            manager.UpdateProcesses(dt);
    }

    std::string Pass()
    {
        // Marks from launching are thrown away, so the result holds this pass alone.
        Trace::Take();
        Step(1);
        return Trace::Take();
    }

    Handler<> Noting(std::string mark)
    {
        return {owner, [mark] { Trace::Note(mark); }};
    }

    ProcessManager manager;
    SceneObject& owner = Scenes().Create("Owner");
    // Being a child of owner, the target has local and world positions that can differ once owner
    // moves.
    SceneObject& target = Scenes().Create("Target", owner);
};

TEST_F(Processes, WhatEndsInAPassIsFinishedInItAndItsFollowUpsStepInTheNext)
{
    const auto first = Launch<Job>("a");
    first->step = &Process::Terminate;
    first->TerminateCallback.Add(Noting("done "));
    first->TerminateCallback.Add({owner, [&] { Launch<Job>("c"); }});
    const auto next = make_shared<Job>("n");
    first->Attach(next);
    // Attaching twice is not filtered out: n begins twice and then steps twice in a pass.
    first->Attach(next);
    Launch<Job>("b");

    // c is launched by a handler in the middle of the pass and still steps in it. The attached n
    // begins only after b and c have stepped, so its first step falls in the next pass.
    EXPECT_EQ(Pass(), "a a> done <c b c <n <n ");
    EXPECT_EQ(Pass(), "b c n n ");
    EXPECT_EQ(first->State(), ProcessState::TERMINATED);
    EXPECT_THROW(manager.LaunchProcess(nullptr), std::invalid_argument);
}

TEST_F(Processes, ACancelledOneTakesALastStepAndGetsNoEnding)
{
    const auto job = Launch<Job>("a");
    job->TerminateCallback.Add(Noting("done "));
    job->Attach(make_shared<Job>("n"));
    Launch<Job>("b");
    job->Cancel();
    EXPECT_THAT(log.TakeInfos(), ElementsAre("count down Cancel"));

    Trace::Take();
    // The cancelled job is still in the list but no longer hears of the pause. It takes one more
    // step in the next pass and then leaves, without its end mark, handler or follow-up.
    manager.PauseProcesses(true);
    EXPECT_EQ(Trace::Take(), "b| ");
    EXPECT_EQ(Pass(), "a b ");
    EXPECT_EQ(Pass(), "b ");
}

TEST_F(Processes, AHandlerRepeatsItsProcessAndChangesToTheHandlersWaitForTheNextCall)
{
    const auto job = Launch<Job>("a");
    job->step = &Process::Terminate;
    const Handler<> twice = Noting("1 ");
    job->TerminateCallback.Add(twice);
    job->TerminateCallback.Add({owner, [&] {
                                    job->TerminateCallback.Remove(twice);
                                    // Starting the process again from its own end keeps it in the
                                    // manager, so it steps and ends in every pass.
                                    job->Start();
                                }});
    job->TerminateCallback.Add(twice);
    const auto next = make_shared<Job>("n");
    next->step = &Process::Cancel;
    job->Attach(next);

    // The handlers are noting, restart, noting. The call under way still runs all three although
    // one is removed meanwhile. Remove takes the last match, so the next pass notes 1 before the
    // restart, and the third pass has no noting left.
    EXPECT_EQ(Pass(), "a a> 1 <a 1 <n ");
    EXPECT_EQ(Pass(), "a a> 1 <a n <n ");
    EXPECT_EQ(Pass(), "a a> <a n <n ");
}

TEST_F(Processes, AFailingStepIsLoggedAndThePassGoesOn)
{
    Launch<Job>("a")->step = [](Process&) { throw std::runtime_error("stuck"); };
    Launch<Job>("b");
    // The exception stays inside the pass: b steps as usual.
    EXPECT_EQ(Pass(), "a b ");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("stuck"));
}

TEST_F(Processes, TheRythmerFollowsGameTimeUnlessToldNotTo)
{
    auto& rythmer = *Place("- ProcessRythmer: {}").Find<ProcessRythmer>();
    const auto value = make_shared<InterpolateProcess>(10, 0, 10);
    rythmer.ProcessManager().LaunchProcess(value);
    Time().SetScale(0.5f);
    // Eight frames of 0.25 s at half speed are 1 s of game time, a tenth of the way from 0 to 10.
    RunFrames(8, 0.25f);
    EXPECT_FLOAT_EQ(value->CurrentValue(), 1);
    // With game time switched off, eight further frames leave the value where it was.
    rythmer.useEngineTime = false;
    RunFrames(8, 0.25f);
    EXPECT_FLOAT_EQ(value->CurrentValue(), 1);
}

TEST_F(Processes, APassAllocatesNothing)
{
    // Every pass ends one of these and starts its follow-up, so the count covers removal and
    // launching too. The last ends at 100 s and its follow-up soon after, within the 110 passes.
    for (int i = 1; i <= 100; ++i)
        Launch<TimedProcess>(i)->Attach(make_shared<TimedProcess>(1));
    const std::size_t before = AllocationCount();
    Step(1, 110);
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(Processes, FadesRunBetweenTheAlphasThatTheirConstructorsChoose)
{
    auto& image = target.Add<UiImage>();
    image.color = kRed.WithAlpha(0.8f);
    // All fades are built before the first one runs. Those expected to start at 0.8 therefore read
    // the alpha in their constructor: by the time they run, the earlier fades have changed it.
    const std::tuple<std::shared_ptr<Process>, float, float> cases[] = {
        {make_shared<FadeInProcess>(1, image), 1, 0},
        {make_shared<FadeOutProcess>(1, image), 0, 1},
        {make_shared<FadeInProcess>(1, image, true), 0.8f, 0},
        {make_shared<FadeOutProcess>(1, image, true), 0.8f, 1},
        {make_shared<FadeInProcess>(1, image, 0.5f), 1, 0.5f},
        {make_shared<FadeOutProcess>(1, image, 0.5f, false), 0, 0.5f},
        {make_shared<FadeOutProcess>(1, image, 0.5f, true), 0.8f, 0.5f},
        {make_shared<FadeInProcess>(1, image, 0.25f, 0.75f), 0.25f, 0.75f},
    };
    for (const auto& [fade, from, to] : cases) {
        manager.LaunchProcess(fade);
        Step(0.4f);
        EXPECT_FLOAT_EQ(image.color.a, from + (to - from) * 0.4f);
        // The total of 1.2 s exceeds the duration, so the alpha must stop exactly at its end
        // value.
        Step(0.4f, 2);
        EXPECT_EQ(image.color, kRed.WithAlpha(to));
    }
}

TEST_F(Processes, AMoveWaitsOutItsDelayEndsExactlyAndServesAgainFromAPool)
{
    Zorvik::Core::Runtime::Pool::MemoryPool<TransformInterpolateProcess> pool(1);
    owner.SetPosition({100, 0, 0});
    const auto move = pool.Get();
    // The end handler puts the move back into the pool, so the same object can be asked for again
    // below.
    move->SetInfo(target, {10, 0, 0}, {20, 0, 0}, 1, false, 0.5f, {}, {owner, [&] { pool.Free(move); }});
    move->Attach(make_shared<TimedProcess>(0));
    manager.LaunchProcess(move);
    std::vector<float> way;
    for (int i = 0; i < 6; ++i) {
        Step(0.3f);
        way.push_back(target.LocalPosition().x);
    }
    // The delay of 0.5 s runs out in the second step, which does not move yet; its surplus of 0.1
    // s is dropped. From then on 0.3 s is 3 units, and the last step is held at 20.
    EXPECT_THAT(way, Pointwise(FloatEq(), {0.f, 0.f, 13.f, 16.f, 19.f, 20.f}));

    ASSERT_EQ(pool.Get(), move);
    move->SetInfo(target, {0, 0, 0}, {10, 0, 0}, 1, true, 0, Curve::Linear(0, 0, 0.5f, 1.2f), {});
    // SetInfo has to clear what the previous use attached, or the old follow-up would run again.
    EXPECT_TRUE(move->Attached().empty());
    manager.LaunchProcess(move);
    Step(0.5f);
    // The curve gives 1.2 at half time, and 1.2 * 10 = 12 is not cut off at the goal. This time
    // the position is a world one, so the owner at 100 has no influence.
    EXPECT_TRUE(IsNear(target.Position(), {12, 0, 0})) << "the curve overshoots";
}

TEST_F(Processes, ASpriteFadesFromItsOwnAlphaAndTurnsWhite)
{
    auto& sprite = target.Add<SpriteRenderer>();
    sprite.color = kRed.WithAlpha(0.5f);
    Launch<SpriteFadeProcess>()->SetInfo(sprite, 1, 2, 0, {});
    Step(1);
    // The start alpha is the sprite's own 0.5. Half of the 2 s takes it halfway to 1, while the
    // red gives way to white.
    EXPECT_EQ(sprite.color, kWhite.WithAlpha(0.75f));
}

TEST_F(Processes, MovesAtASpeedEndOnTheirGoal)
{
    std::vector<float> heard;
    const Handler<float> listener(owner, [&](float value) { heard.push_back(value); });
    Launch<LinearInterpolateProcess>(0, 1.1f, 1, 0.2f)->TimeUpdateCallback.Add(listener);
    target.SetPosition({0, 7, 8});
    const auto slide = Launch<TransformMoveXProcess>(Ref<SceneObject>(target), 0, 9, 3);
    slide->TimeUpdateCallback.Add(listener);
    // The new start and goal replace 0 and 9, while the speed stays 3: 5 - 1.5 = 3.5 after half a
    // second. The next step would reach 2 and is held at 2.1.
    slide->SetInfo(5, 2.1f);
    Step(0.5f);
    EXPECT_EQ(target.Position(), Vec3(3.5f, 7, 8));
    Step(0.5f, 3);
    EXPECT_EQ(target.Position(), Vec3(2.1f, 7, 8));
    // Only the first process is heard; the listener added to slide before SetInfo receives
    // nothing.
    EXPECT_THAT(heard, ElementsAre(0.5f, 1, 1.1f));

    const auto journey = Launch<TranformInterpolateProcess>();
    journey->SetInfo(target, {0, 0, 0}, {3, 4, 0}, 2);
    Step(1);
    // The way is 5 long, so 2 units are two fifths of it: (1.2, 1.6).
    EXPECT_TRUE(IsNear(target.Position(), {1.2f, 1.6f, 0}));
    Step(5);
    EXPECT_EQ(target.Position(), Vec3(3, 4, 0));
    EXPECT_EQ(journey->State(), ProcessState::TERMINATED);
}

TEST_F(Processes, AMoveThatWouldStepPastItsGoalStopsOnIt)
{
    constexpr float kSlowFrame = 0.1f; // The longest frame that the host reports.
    auto& rythmer = *Place("- ProcessRythmer: {}").Find<ProcessRythmer>();
    // A slow mover meets one slow frame just short of its goal; a fast one keeps to 60 frames a second.
    const std::tuple<float, float, int> cases[] = {{5, 1, 9}, {30, 10.25f, -1}};
    for (const auto& [speed, goal, slowFrame] : cases) {
        const auto move = make_shared<TransformMoveXProcess>(Ref<SceneObject>(target), 0, goal, speed);
        rythmer.ProcessManager().LaunchProcess(move);
        float farthest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1, frame == slowFrame ? kSlowFrame : kFrame);
            // The farthest point is kept because a step past the goal that is corrected a frame
            // later would not show at the end.
            farthest = std::max(farthest, target.Position().x);
        }
        EXPECT_EQ(move->State(), ProcessState::TERMINATED) << "at " << speed << " a second";
        EXPECT_EQ(farthest, goal) << "at " << speed << " a second";
        EXPECT_EQ(target.Position().x, goal);
    }
}

TEST_F(Processes, NoDurationAndNoDistanceEndAtOnceOnTheEndValue)
{
    auto& sprite = target.Add<SpriteRenderer>();
    const auto value = Launch<InterpolateProcess>(0, 2, 5);
    Launch<TransformScaleProcess>()->SetInfo(target, Vec3(1), Vec3(3), 0, 0, {}, {});
    Launch<SpriteFadeProcess>()->SetInfo(sprite, 0.25f, 0, 0, {});
    const auto journey = Launch<TranformInterpolateProcess>();
    // Start and goal coincide, so there is no distance from which to derive a direction or a share
    // of the way.
    journey->SetInfo(target, Vec3(4), Vec3(4), 1);
    Step(0);
    EXPECT_EQ(value->CurrentValue(), 5);
    EXPECT_EQ(target.LocalScale(), Vec3(3));
    EXPECT_EQ(sprite.color.a, 0.25f);
    EXPECT_EQ(target.Position(), Vec3(4));
    EXPECT_EQ(journey->State(), ProcessState::TERMINATED);
}

TEST_F(Processes, EveryKindLeavesOnceItsTargetIsGoneEvenInItsLastStep)
{
    // The short step falls in the middle of every run; the long one exceeds every duration, so the
    // end value would be written to a destroyed target.
    for (const float dt : {0.1f, 5.0f}) {
        const Ref<SceneObject> doomed = Scenes().Create("Doomed");
        Launch<FadeOutProcess>(1, Ref<Graphic>(doomed->Add<UiImage>()));
        Launch<TransformMoveXProcess>(doomed, 0, 1, 1);
        Launch<TransformInterpolateProcess>()->SetInfo(doomed, Vec3(0), Vec3(1), 1, true, 0, {}, {});
        Launch<TransformScaleProcess>()->SetInfo(doomed, Vec3(0), Vec3(1), 1, 0, {}, {});
        Launch<SpriteFadeProcess>()->SetInfo(doomed->Add<SpriteRenderer>(), 0, 1, 0, {});
        Launch<TranformInterpolateProcess>()->SetInfo(doomed, Vec3(0), Vec3(1), 1);
        Scenes().DestroyNow(*doomed);
        Step(dt, 3);
        // Six processes give six messages over three steps, so each cancels itself just once.
        EXPECT_EQ(log.TakeInfos(), std::vector<std::string>(6, "count down Cancel"));
    }
}

TEST_F(Processes, ACountdownReportsOneNumberASecondAndAtMostOneAStep)
{
    // The start number is reported too. One step of 2.5 s adds only 2 to it, although two whole
    // seconds have passed. Starting from 0, the reports go on to -1.
    const std::tuple<int, float, int, std::vector<int>> cases[] = {
        {3, 0.5f, 5, {3, 2, 1}}, {3, 0.5f, 20, {3, 2, 1, 0}}, {3, 2.5f, 1, {3, 2}}, {0, 1, 5, {0, -1}}};
    for (const auto& [start, dt, steps, expected] : cases) {
        ProcessManager own;
        std::vector<int> heard;
        const auto countdown = make_shared<CountDownProcess>(start, 0);
        countdown->TimeUpdateCallback.Add({owner, [&](int number) { heard.push_back(number); }});
        own.LaunchProcess(countdown);
        for (int i = 0; i < steps; ++i)
            own.UpdateProcesses(dt);
        EXPECT_EQ(heard, expected);
        // The reported number may be -1, but Current stops at 0.
        EXPECT_EQ(countdown->Current, std::max(expected.back(), 0));
    }
}

TEST_F(Processes, ACountdownMakesUpForAPauseWhateverTheDevicesClockSays)
{
    const auto countdown = Launch<CountDownProcess>(10, 0);
    // Resuming without a pause before it must take nothing off.
    manager.PauseProcesses(false);
    EXPECT_EQ(countdown->Current, 10);

    theEngine.SetForeground(false);
    for (const auto& [seconds, shown] : {std::pair(4, 6), std::pair(15, 0)}) {
        manager.PauseProcesses(true);
        // The wall clock jumps a day ahead during the pause. Only the seconds that the frames add
        // may count: 10 - 4 = 6, and then 15 more end at 0.
        Device().SetWallClock([tomorrow = Device().Now() + 24h] { return tomorrow; });
        // These frames do not drive the test's own manager, so what the countdown loses comes from
        // resuming.
        RunFrames(seconds, 1);
        manager.PauseProcesses(false);
        EXPECT_EQ(countdown->Current, shown);
        RunFrames(1, 1);
        manager.PauseProcesses(false);
        EXPECT_EQ(countdown->Current, shown) << "a pause is made up for once";
    }
    EXPECT_EQ(countdown->State(), ProcessState::TERMINATED);
}

TEST_F(Processes, AHoldingCountdownHoldsOnlyOnAnIPhone)
{
    for (const auto& [platform, shown] : {std::pair(Platform::Android, 6), std::pair(Platform::IPhone, 9)}) {
        theEngine.Make<Application>(DeviceProfile{.platform = platform});
        const auto countdown = Launch<CountDownProcessPause>(10, 0);
        manager.PauseProcesses(true);
        Step(1, 3);
        manager.PauseProcesses(false);
        Step(1);
        // Android ignores the hold, so all four steps count and 10 falls to 6. On an iPhone the
        // three steps during the pause are left out, and 9 remains.
        EXPECT_EQ(countdown->Current, shown);
    }
}

} // namespace
