// The shipped course under rough and long use.
#include "core/events/EventManager.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenRunner.h"
#include "game/Packages.h"
#include "tests/support/Allocations.h"
#include "tests/support/Folders.h"
#include "tools/pilot/Monkey.h"
#include "tools/pilot/Pilot.h"
#include "tools/pilot/Session.h"

#include <gmock/gmock.h>

namespace {

// The end of testing::Range is left out, so the rounds begin from 0 up to 24.
constexpr int kCheckPoints = 25;

SessionOptions Options(const TemporaryFolder& data, int from)
{
    return {.app = {.assetFolders = {ShippedAssets()}, .dataFolder = data.Path(), .seed = 1},
            .from = from,
            .keepsTimes = false};
}

using MonkeyRound = testing::TestWithParam<int>;

// When one fails: tarnvault-pilot monkey --from N --seed N --frames 5000 --shots FOLDER
TEST_P(MonkeyRound, BreaksNothing)
{
    // Declared before the session, so that the folder outlives it.
    const TemporaryFolder data;
    SessionOptions options = Options(data, GetParam());
    options.app.seed = GetParam();
    Session session(options);
    EXPECT_NO_THROW(Monkey(session, options.app.seed).Play(5000));
}

INSTANTIATE_TEST_SUITE_P(FromCheckPoint, MonkeyRound, testing::Range(0, kCheckPoints));

/// How much there is of everything that could pile up.
struct Census {
    // The initializers run when a Census is made, so declaring one takes the count at that moment.
    std::size_t objects = engine::Scenes().ObjectCount();
    std::size_t tweens = engine::The<engine::TweenRunner>().Count();
    std::size_t routines = engine::The<engine::RoutineRunner>().Count();
    int listeners = EventManager::Instance().DelegateLookupCount();
    std::size_t bytes = HeapBytesInUse();
};

// Takes a second census and sets only upper bounds, so shrinking passes. The heap alone may grow,
// by up to 32768 bytes.
void ExpectNoGrowthSince(const Census& before)
{
    // Lists that are reused keep the room of their fullest moment.
    constexpr std::size_t kSpareBytes = 32 * 1024;
    const Census now;
    EXPECT_LE(now.objects, before.objects);
    EXPECT_LE(now.tweens, before.tweens);
    EXPECT_LE(now.routines, before.routines);
    EXPECT_LE(now.listeners, before.listeners);
    EXPECT_LE(now.bytes, before.bytes + kSpareBytes);
}

void Wait(Session& session, int seconds)
{
    // Counts 60 frames to the second: 5 seconds are 300 frames, ten minutes 36000.
    for (int frame = 0; frame < seconds * 60; ++frame)
        session.Frame();
}

TEST(Growth, NoneFromOnePlayThroughToTheNext)
{
    const TemporaryFolder data;
    Session session(Options(data, 0));
    const auto playThrough = [&] {
        Pilot(session, {.restarts = true}).Fly();
        Wait(session, 5);
    };
    // The first play-through comes before the census, so what is made once and then kept is not
    // taken for growth.
    playThrough();
    const Census before;
    playThrough();
    ExpectNoGrowthSince(before);
}

TEST(Growth, NoneInTenMinutesPaused)
{
    const TemporaryFolder data;
    Session session(Options(data, 18));
    session.AwaitCourse();
    Wait(session, 5);
    Hands::Tap(Control("SettingsButton").Object());
    // Lets what the tap sets off settle before the census.
    Wait(session, 10);
    const Census before;
    Wait(session, 10 * 60);
    // Without this the test could pass with the game running, and would say nothing about a pause.
    ASSERT_TRUE(engine::Time().IsPaused());
    ExpectNoGrowthSince(before);
}

} // namespace
