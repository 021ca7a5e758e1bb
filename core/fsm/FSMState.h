#pragma once

#include <map>
#include <vector>

namespace Zorvik::Core::Runtime::FSM {

class FSM;
class FSMAction;

/// A state of a machine: its actions, and the states that events lead to from here.
class FSMState {
public:
    FSMState(int id, FSM& owner) : id(id), owner(owner) {}
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;

    /// `id` is the event's. An event that already has a transition keeps it.
    void AddTransition(int id, FSMState& destinationState);

    /// Null when the event leads nowhere.
    FSMState* GetTransition(int eventId) const;

    void AddAction(FSMAction& action);
    const std::vector<FSMAction*>& GetActions() const { return actions; }

    void SendEvent(int eventId);

private:
    friend class FSM;

    int GetId() const { return id; }

    int id;
    FSM& owner;
    std::map<int, FSMState*> transitionMap;
    std::vector<FSMAction*> actions;
};

} // namespace Zorvik::Core::Runtime::FSM
