/*
 * Checks the rides of a bus and a helicopter, which hide the character and show a camera of their
 * own. The tests board by running into the vehicle, then bracket the length of the ride with waits
 * that end just before and just after the expected moment. A pause, a booster or a death on the
 * way must not keep the bus from setting him down at its kerb.
 */
#include "engine/graphics/Camera.h"
#include "game/player/Damageable.h"
#include "game/world/rooms/Buss.h"
#include "tests/game/enemies/ArenaTest.h"
#include "tools/pilot/Control.h"

#include <algorithm>

using namespace engine;

namespace {

class Vehicles : public ArenaTest {
protected:
    // A vehicle takes the character in by switching his object off.
    static bool IsAboard() { return !Character().Object().IsActive(); }
    static const std::string& ShownCameraName() { return ShownCamera()->Object().Name(); }

    /// Runs along +z until the character vanishes into whatever stands there.
    bool Board()
    {
        // Steering is renewed at each check, and the fingers are lifted whether or not he got
        // aboard, so that no run goes on into the rest of the test.
        const bool hasBoarded = RunUntil(
            [this] {
                hands.Steer(kForward);
                return IsAboard();
            },
            3);
        hands.LiftAll();
        return hasBoarded;
    }
};

TEST_F(Vehicles, TheBusCarriesTheCharacterOnceAndSetsHimDownAsHeWas)
{
    EnterArena();
    Drop({0, 0, 46.5f});
    ASSERT_TRUE(Board());
    EXPECT_EQ(ShownCameraName(), "BusCamera");

    RunFor(2);
    Hands::Tap(Named("JumpButton"));
    RunFrames(1);
    SetPaused(true);
    RunFor(5);
    SetPaused(false);
    // 2 + 1.8 = 3.8 seconds of play so far, as the 5 in the pause do not count. The ride ends
    // within the next half second.
    RunFor(1.8f);
    EXPECT_TRUE(IsAboard());

    RunFor(0.5f);
    EXPECT_FALSE(IsAboard());
    EXPECT_EQ(ShownCameraName(), "MainCamera");
    EXPECT_TRUE(IsNear(Named("Bus/Coach").Position(), {0, 0, 92}));
    EXPECT_TRUE(IsNear(Character().Position(), Named("Bus/Kerb").Position(), 0.2f));

    EXPECT_FALSE(RunTo({0, 0, 93}, 1)) << "the bus is solid now";
    EXPECT_FALSE(IsAboard());
    EXPECT_TRUE(RunTo({8, 0, 93}));
    RaiseShield();
    EXPECT_TRUE(Character().Damageable->HasSheild);
}

TEST_F(Vehicles, BoostersEndAndBeginDuringTheBusRideAsAnywhereElse)
{
    EnterArena();
    Buy("ShieldBooster");
    // Uses up part of the shield's time, so that the rest runs out during the ride.
    RunFor(12);
    Drop({0, 0, 46.5f});
    ASSERT_TRUE(Board());
    ASSERT_TRUE(Character().Damageable->HasSheild);
    Buy("DoubleJumpBooster");
    ASSERT_TRUE(IsAboard());

    ASSERT_TRUE(RunUntil([] { return !IsAboard(); }));
    EXPECT_FALSE(Character().Damageable->HasSheild);
    EXPECT_EQ(Character().jumpState, JumpState::Double);
}

TEST_F(Vehicles, WhoDiesWhileBoardingStillArrivesAlive)
{
    EnterArena();
    Drop({0, 0, 46.5f});
    ASSERT_TRUE(Board());
    Character().Die(PopupType::Revive);
    DeclineAndReplay();
    ASSERT_TRUE(RunUntil([] { return !IsAboard(); }, 6));
    EXPECT_TRUE(RunTo(Character().Position() + Vec3(2, 0, 0)));
    // The kerb plus the 2 just run, with some tolerance.
    EXPECT_TRUE(IsNear(Character().Position(), Named("Bus/Kerb").Position(), 2.5f));
}

TEST_F(Vehicles, TheBusCanDriveBackToItsStart)
{
    EnterArena();
    Drop({0, 0, 52});
    RunFor(4.5f);

    Buss& bus = Named<Buss>("Bus/Coach");
    int arrivals = 0;
    // Added after the first ride, so that the way back alone is counted.
    bus.acBusOut.Add(bus, [&] { ++arrivals; });
    bus.MoveOut();
    RunFor(4.5f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(IsNear(bus.Position(), {0, 0, 52}));
}

TEST_F(Vehicles, TheHelicopterFliesForFiveSecondsAndTheWinScreenFollows)
{
    Enter("{template: Helicopter, at: [0, 0, 10], turn: [0, 180, 0]}");
    ASSERT_TRUE(Board());
    RunFor(1);
    EXPECT_EQ(ShownCameraName(), "FlightCamera");
    EXPECT_FALSE(Hands::CanReach(Named("JumpButton")));

    // 1 + 3.8 = 4.8, just short of the five seconds, and 0.3 more makes 5.1.
    RunFor(3.8f);
    EXPECT_EQ(std::ranges::count(log.TakeInfos(), "Win"), 0);
    RunFor(0.3f);
    EXPECT_EQ(std::ranges::count(log.TakeInfos(), "Win"), 1);
    EXPECT_GT(Named("Aircraft").Position().y, 20);

    EXPECT_TRUE(RunUntil([] {
        CloseAdvertisementWhenOver();
        return Hands::CanReach(Named("PlayAgainButton"));
    }));
    EXPECT_TRUE(IsAboard());
}

} // namespace
