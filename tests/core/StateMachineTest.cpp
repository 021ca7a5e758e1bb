/*
 * Checks the order in which a state machine calls the hooks of its actions, and how it answers
 * requests it cannot meet. Actions write a sign and a letter to the trace, so a whole run reads as
 * one string. Changes of state are made from outside and from within a hook.
 */
#include "core/fsm/FSM.h"
#include "tests/core/CoreTest.h"

using namespace Zorvik::Core::Runtime::FSM;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

namespace {

/// Notes each hook as a sign and its own mark, and may do something once in the next hook.
struct Step final : FSMAction {
    // The base constructor puts the action into its owner's list, so the fixture needs no
    // AddAction.
    Step(FSMState& owner, std::string mark) : FSMAction(owner), mark(std::move(mark)) {}

    void OnEnter() override { Note('+'); }
    void OnUpdate(float) override { Note('u'); }
    void OnFixUpdate(float) override { Note('f'); }
    void OnExit() override { Note('-'); }
    void OnDestroy() override { Note('x'); }

    void Note(char hook)
    {
        Trace::Note(hook + mark);
        // The function is swapped out before it is called. One that changes the state leads back
        // into Note through OnExit, and would otherwise run again without end.
        std::exchange(once, [] {})();
    }

    std::string mark;
    std::function<void()> once = [] {};
};

class StateMachine : public CoreTest {
protected:
    // The order of these members matters: states need the machine, and actions need their state.
    FSM machine{"test"};
    FSMState& first = *machine.AddState(1);
    FSMState& second = *machine.AddState(2);
    FSMState& third = *machine.AddState(3);
    Step a{first, "A"};
    Step b{first, "B"};
    Step c{second, "C"};
    Step d{third, "D"};
};

TEST_F(StateMachine, RunsTheCurrentStatesActionsAndFollowsEvents)
{
    first.AddTransition(9, second);
    // Without a current state this does nothing, so the trace starts with the enter hooks.
    machine.Update(0);
    machine.Start(1);
    EXPECT_EQ(machine.GetPreviousState(), 0);
    machine.Update(0);
    machine.FixUpdate(0);
    first.SendEvent(9);
    machine.Destroy();

    // Start gives +A+B, the update uAuB, the fixed update fAfB, the event -A-B+C and Destroy xC.
    // Destroy reaches the current state's action without an exit hook.
    EXPECT_EQ(Trace::Take(), "+A+BuAuBfAfB-A-B+CxC");
    EXPECT_EQ(machine.GetCurrentState(), 2);
    EXPECT_EQ(machine.GetPreviousState(), 1);
}

TEST_F(StateMachine, AnUpdateThatChangesTheStateEndsThePass)
{
    machine.Start(1);
    a.once = [this] { machine.ChangeToState(second); };
    machine.Update(0);
    // There is no uB, because B's state was left during A's update.
    EXPECT_EQ(Trace::Take(), "+A+BuA-A-B+C");
}

TEST_F(StateMachine, AnExitThatChangesTheStateIsOverruled)
{
    machine.Start(1);
    a.once = [this] { machine.ChangeToState(second); };
    machine.ChangeToState(third);
    // The outer change notes the first -A. The inner one then runs in full as -A-B+C, after which
    // the outer change goes straight on to +D, so the previous state is 2.
    EXPECT_EQ(Trace::Take(), "+A+B-A-A-B+C+D");
    EXPECT_EQ(machine.GetPreviousState(), 2);
    EXPECT_EQ(machine.GetCurrentState(), 3);
}

TEST_F(StateMachine, MisuseIsLoggedAndChangesNothing)
{
    EXPECT_EQ(machine.AddState(3), nullptr);
    machine.Start(7);
    machine.SendEvent(5);
    machine.Start(1);
    machine.SendEvent(5);
    first.AddAction(a);
    // The action c belongs to the second state. The warning does not keep it out of the list, as
    // GetActions shows below.
    first.AddAction(c);
    first.AddTransition(9, second);
    // The event already leads to the second state, and that first target stays.
    first.AddTransition(9, third);

    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre("The FSM already contains: 3", "The FSM doesn't contain: 7",
                            "The FSM has no current state for event 5",
                            "The current state has no transition for event 5",
                            AllOf(StartsWith("This state already contains "), EndsWith("Step")),
                            AllOf(StartsWith("This state doesn't own "), EndsWith("Step"))));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("state 1 already contains transition for 9"));
    EXPECT_THAT(first.GetActions(), ElementsAre(&a, &b, &c));
    EXPECT_EQ(first.GetTransition(9), &second);
    EXPECT_EQ(machine.GetCurrentState(), 1);
}

} // namespace
