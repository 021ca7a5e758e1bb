/*
 * Checks how the manager from the UpdateManager template ticks components. Enabling puts a
 * component at the end of a list, disabling takes it out, and a frame walks the list by position.
 * A Ticker notes its object's name, so a frame reads as a string such as "abc".
 */
#include "core/tick/TickManager.h"
#include "core/tick/TickableBehaviour.h"
#include "tests/core/CoreTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Zorvik::Core::Runtime::TickManager::TickableBehaviour;

namespace {

struct Ticker final : TickableBehaviour {
    void OnTickableUpdated(float dt) override
    {
        Trace::Note(Object().Name());
        frameTime = dt;
        std::exchange(once, [] {})();
    }

    void OnTickableFixedUpdated(float dt) override { steppedTime += dt; }

    void OnTickableDisabled() override
    {
        if (!staysRegistered)
            TickableBehaviour::OnTickableDisabled();
    }

    std::function<void()> once = [] {};
    bool staysRegistered = false;
    float frameTime = -1;
    float steppedTime = 0;
};

class Ticks : public CoreTest {
protected:
    static Ticker& Make(const char* name) { return Scenes().Create(name).Add<Ticker>(); }

    static std::string Pass()
    {
        RunFrames(1);
        return Trace::Take();
    }

    // Has to come before the tickers, which register as they are made.
    SceneObject& manager = Place("[{template: UpdateManager}]");
    Ticker& a = Make("a");
    Ticker& b = Make("b");
    Ticker& c = Make("c");
};

TEST_F(Ticks, RunInOrderOfEnabling)
{
    EXPECT_EQ(Pass(), "abc");
    b.SetEnabled(false);
    EXPECT_EQ(Pass(), "ac");
    b.SetEnabled(true);
    EXPECT_EQ(Pass(), "acb");
    EXPECT_EQ(b.GetListIndex(), 2);
}

TEST_F(Ticks, TheWalkGoesByPositionOverTheLiveList)
{
    a.once = [] { Make("d"); };
    EXPECT_EQ(Pass(), "abcd");
    a.once = [this] { a.SetEnabled(false); };
    // When a leaves, b moves into position 0, which the walk has already passed, so c is next and
    // b misses this frame.
    EXPECT_EQ(Pass(), "acd");
    b.once = [this] { c.SetEnabled(false); };
    EXPECT_EQ(Pass(), "bd");
}

TEST_F(Ticks, GetGameTimeAndGoOnDuringAPause)
{
    RunFrames(10, 2 * kPhysicsStep);
    // Ten frames of two physics steps make the 20 steps expected below.
    EXPECT_FLOAT_EQ(a.frameTime, 2 * kPhysicsStep);
    EXPECT_NEAR(a.steppedTime, 20 * kPhysicsStep, 1e-4f);
    Time().SetScale(0);
    RunFrames(1);
    EXPECT_EQ(a.frameTime, 0);
}

TEST_F(Ticks, OneThatStaysRegisteredIsTickedUntilItIsDestroyed)
{
    a.staysRegistered = true;
    a.SetEnabled(false);
    a.SetEnabled(true);
    // The first entry was never removed, so enabling adds a second one at the end. Destroying the
    // object clears both.
    EXPECT_EQ(Pass(), "abca");
    Scenes().DestroyNow(a.Object());
    EXPECT_EQ(Pass(), "bc");
}

TEST_F(Ticks, AFailureEndsThatCallOnly)
{
    b.once = [] { throw std::runtime_error("broken"); };
    EXPECT_EQ(Pass(), "abc");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Ticks, WithoutAManagerEnablingOnlyLogs)
{
    Scenes().DestroyNow(manager);
    a.SetEnabled(false);
    a.SetEnabled(true);
    // Just one error is expected, as disabling without a manager logs nothing.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no TickManager")));
    EXPECT_EQ(Pass(), "");
}

} // namespace
