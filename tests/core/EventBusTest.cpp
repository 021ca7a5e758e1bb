/*
 * Checks how the event bus subscribes, delivers and forgets listeners. Listeners append their
 * marks to the shared trace; Heard raises one event and takes the trace, so its string shows who
 * was called and in which order. A listener's `then` changes the bus in the middle of a delivery.
 */
#include "core/events/EventManager.h"
#include "tests/core/CoreTest.h"
#include "tests/support/Allocations.h"

using namespace Zorvik::Core::Runtime::EventManager;

namespace {

struct Ping : GameEvent {};
struct LoudPing : Ping {};

struct Listener : engine::Entity {
    explicit Listener(std::string mark) : mark(std::move(mark)) {}

    void OnPing(const Ping&)
    {
        // The mark comes before `then`, so a call that throws still leaves its trace.
        Trace::Note(mark);
        then();
    }

    void OnPingToo(const Ping&) { Trace::Note(mark + "2"); }
    void OnAny(const GameEvent&) { Trace::Note("any"); }

    std::string mark;
    std::function<void()> then = [] {};
};

class EventBus : public CoreTest {
protected:
    void Add(Listener& listener) { bus.AddListener<Ping>({listener, &Listener::OnPing}); }
    void Remove(Listener& listener) { bus.RemoveListener<Ping>({listener, &Listener::OnPing}); }

    std::string Heard(const GameEvent& event = Ping())
    {
        bus.Raise(event);
        return Trace::Take();
    }

    EventManager& bus = EventManager::Instance();
    Listener a{"a"};
    Listener b{"b"};
    Listener c{"c"};
};

TEST_F(EventBus, AListenerIsOneMethodOnOneObjectAndIsCalledInOrderOfSubscription)
{
    Add(a);
    Add(b);
    // The second Add of the same method and object is ignored: three subscriptions remain, not
    // four.
    Add(a);
    bus.AddListener<Ping>({a, &Listener::OnPingToo});
    EXPECT_EQ(Heard(), "aba2");
    EXPECT_EQ(bus.DelegateLookupCount(), 3);

    Remove(a);
    Remove(c);
    EXPECT_EQ(Heard(), "ba2");
    // A listener that returns goes to the end, behind a2.
    Add(a);
    EXPECT_EQ(Heard(), "ba2a");
}

TEST_F(EventBus, OnlyTheExactClassIsHeard)
{
    Add(a);
    bus.AddListener<GameEvent>({b, &Listener::OnAny});
    EXPECT_EQ(Heard(Ping()), "a");
    // LoudPing derives from Ping and GameEvent, yet neither subscription hears it.
    EXPECT_EQ(Heard(LoudPing()), "");
    Remove(a);
    EXPECT_EQ(Heard(Ping()), "");
}

TEST_F(EventBus, ChangesDuringADeliveryCountFromTheNext)
{
    a.then = [this] {
        Remove(a);
        Remove(b);
        Add(c);
    };
    Add(a);
    Add(b);
    EXPECT_EQ(Heard(), "ab");
    EXPECT_EQ(Heard(), "c");
}

TEST_F(EventBus, ADestroyedListenerIsNotCalledEvenByADeliveryUnderWay)
{
    auto doomed = std::make_unique<Listener>("d");
    // The first listener destroys the second one while the bus is still on its way to it.
    a.then = [&] { doomed.reset(); };
    Add(a);
    Add(*doomed);
    Add(b);
    EXPECT_EQ(Heard(), "ab");
    EXPECT_EQ(bus.DelegateLookupCount(), 2);
    Add(c);
    EXPECT_EQ(Heard(), "abc");
}

TEST_F(EventBus, AFailureEndsTheDeliveryAndReachesTheSender)
{
    a.then = [] { throw std::runtime_error("broken"); };
    Add(a);
    Add(b);
    EXPECT_THROW(bus.Raise(Ping()), std::runtime_error);
    EXPECT_EQ(Trace::Take(), "a");
}

TEST_F(EventBus, RaisingAllocatesNothing)
{
    Add(a);
    // A first delivery keeps one-time set-up out of the count.
    Heard();
    const auto before = AllocationCount();
    bus.Raise(Ping());
    EXPECT_EQ(AllocationCount(), before);
}

} // namespace
