/*
 * Checks routines, delayed calls and tweens against the engine's clock, then curves and seeded
 * random draws. The fixture makes one object with a Behaviour that starts the routines and owns
 * many of the callbacks, and count tells how often they ran. RunFor and RunFrames move time on,
 * and a scale of 0 stands for a pause.
 */
#include "engine/math/RandomGenerator.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Curve.h"
#include "tests/support/Allocations.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

using namespace engine;

namespace {

class Timing : public EngineTest {
protected:
    // Counts once on starting, before the first wait, and never ends by itself.
    Routine CountEvery(Wait wait)
    {
        while (true) {
            ++count;
            co_await wait;
        }
    }

    // Fails only after the wait is over, so the failure comes out of a resumed routine.
    static Routine WaitAndFailIfLong(float seconds)
    {
        co_await Seconds(seconds);
        if (seconds > 1)
            throw std::runtime_error("too slow");
    }

    Routine CountAfterOthers()
    {
        co_await WaitAndFailIfLong(0.5f);
        ++count;
        co_await WaitAndFailIfLong(1.5f);
        ++count;
    }

    SceneObject& object = Scenes().Create("Subject");
    Behaviour& behaviour = object.Add<Behaviour>();
    int count = 0;
};

TEST_F(Timing, OnlyWaitsOfGameTimeStandStillInAPause)
{
    // Over one second, a wait of half a second counts at 0, 0.5 and 1, which makes 3. In the pause
    // there is no start to count, so real seconds give 2 and frames 60 instead of 61.
    for (const auto& [wait, running, paused] : {std::tuple{Seconds(0.5f), 3, 0},
                                                {RealSeconds(0.5f), 3, 2},
                                                {NextFrame(), 61, 60},
                                                {EndOfFrame(), 61, 60}}) {
        Time().SetScale(1);
        const RoutineHandle routine = behaviour.StartRoutine(CountEvery(wait));
        RunFor(1);
        EXPECT_EQ(std::exchange(count, 0), running);
        Time().SetScale(0);
        RunFor(1);
        EXPECT_EQ(std::exchange(count, 0), paused);
        routine.Stop();
    }
}

TEST_F(Timing, ARoutineAwaitsAnotherAndEndsWithItsFailure)
{
    const RoutineHandle routine = behaviour.StartRoutine(CountAfterOthers());
    RunFor(0.5f);
    EXPECT_EQ(count, 1);
    // Goes past the second wait, whose failure ends the outer routine before it can count again.
    RunFor(2);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("too slow")));
}

TEST_F(Timing, DeactivatingStopsRoutinesForGoodButNotTweensOrDelayedCalls)
{
    behaviour.StartRoutine(CountEvery(NextFrame()));
    behaviour.After(0.5f, [this] { count += 100; });
    TweenPosition(object, kUp, 0.5f);
    object.SetActive(false);
    RunFor(1);
    object.SetActive(true);
    RunFor(1);

    // The routine counted 1 on starting and never resumed; the delayed call added its 100 while
    // the object was inactive.
    EXPECT_EQ(count, 101);
    EXPECT_EQ(object.Position(), kUp);
}

TEST_F(Timing, NothingFiresOnceItsOwnerIsDestroyed)
{
    behaviour.After(0.5f, [this] { ++count; });
    // The tween moves another object, but its callback belongs to the destroyed behaviour and so
    // must not run.
    TweenPosition(Scenes().Create("Other"), kUp, 0.5f).OnComplete(behaviour, [this] { ++count; });
    const Tween own = TweenPosition(object, kUp, 5);
    Scenes().Destroy(object);
    RunFor(1);

    EXPECT_EQ(count, 0);
    EXPECT_FALSE(own.IsActive());
}

TEST_F(Timing, ATweenTakesItsStartAfterItsDelayAndEasesOut)
{
    TweenPosition(object, Axis::X, 12, 1).WithDelay(1).OnStart(object, [this] { ++count; });
    RunFor(0.5f);
    // Still within the delay, so the tween has to start from 4 and not from 0.
    object.SetPosition({4, 1, 0});
    EXPECT_EQ(count, 0);

    RunFor(1);
    EXPECT_EQ(count, 1);
    // Half of the one second has passed. Easing out has then covered three quarters of the way
    // from 4 to 12, which is 10, and y is left alone.
    EXPECT_TRUE(IsNear(object.Position(), {10, 1, 0}));
}

TEST_F(Timing, KillingByTargetSparesDelayedCallsWhichRunDuringAPause)
{
    // In real time it would move even in the pause, so a position of zero shows that it was
    // killed.
    TweenPosition(object, kUp, 0.5f).InRealTime();
    DelayedCall(object, 0.5f, [this] { ++count; });
    KillTweens(object);
    Time().SetScale(0);
    RunFor(0.5f);

    EXPECT_EQ(count, 1);
    EXPECT_EQ(object.Position(), Vec3(0));
}

TEST_F(Timing, LoopsAndChainsCarryLeftOverTime)
{
    TweenAngles(object, {0, 0, 180}, 1).WithEase(Ease::Linear).WithLoops(kForever, Loop::Incremental);
    TweenPosition(object, {10, 0, 0}, 10).SpeedBased().OnComplete(object, [this] {
        TweenPosition(object, {0, 0, 0}, 1).WithEase(Ease::Linear);
    });
    // This makes 1.5 seconds. The turn reaches 180 and half of the next 180. The move takes 10
    // units at 10 a second, ends at 1, and hands the 0.2 left over in that frame to the way back,
    // which is half done at 5.
    RunFrames(5, 0.3f);

    EXPECT_TRUE(IsNear(object.Angles(), {0, 0, 270}, 0.01f));
    EXPECT_TRUE(IsNear(object.Position(), {5, 0, 0}));
}

TEST_F(Timing, AYoyoSequenceRetracesItsSteps)
{
    object.SetPosition({5, 0, 0});
    Sequence(object, {TweenPosition(object, Axis::X, 1, 1), TweenPosition(object, Axis::X, -1, 1)})
        .WithLoops(kForever, Loop::Yoyo);
    // Out from 5 to 1 to -1, back through 1 to 5, then out again.
    for (const float x : {1.0f, -1.0f, 1.0f, 5.0f, 1.0f}) {
        RunFor(1);
        EXPECT_NEAR(object.Position().x, x, 1e-3);
    }
}

TEST_F(Timing, RestartingTweensAndRoutinesAllocatesNothing)
{
    behaviour.StartRoutine(CountEvery(Seconds(0.1f)));
    const auto play = [this] {
        behaviour.StartRoutine(WaitAndFailIfLong(0.2f));
        TweenScale(object, Vec3(2), 0.1f).OnComplete(behaviour, [this] { ++count; });
        RunFor(0.5f);
    };
    // The first round may allocate; in half a second its routine and tween both finish, so the
    // second can reuse what they held.
    play();
    const std::size_t before = AllocationCount();
    play();
    EXPECT_EQ(AllocationCount(), before);
}

TEST(Curves, BendBetweenKeysAndStayLevelOutside)
{
    const Curve smooth{{{0, 0}, {2, 10}}};
    // A quarter of the way, 3t² - 2t³ is 0.15625, times 10. The linear curve gives 2.5 there.
    EXPECT_FLOAT_EQ(smooth.At(0.5f), 1.5625f);
    EXPECT_EQ(smooth.At(-1), 0);
    EXPECT_EQ(smooth.At(3), 10);
    EXPECT_FLOAT_EQ(Curve::Linear(0, 0, 2, 10).At(0.5f), 2.5f);
}

TEST(RandomDraws, CoverTheirRangeAndRepeatWithTheSeed)
{
    RandomGenerator first(7);
    RandomGenerator second(7);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        // The upper bound is left out, so -1, 0 and 1 can come up.
        const int draw = first.Range(-1, 2);
        EXPECT_EQ(second.Range(-1, 2), draw);
        seen.insert(draw);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));

    std::vector<int> none;
    EXPECT_THROW(first.Pick(none), std::out_of_range);
}

} // namespace
