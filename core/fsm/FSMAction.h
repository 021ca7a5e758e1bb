#pragma once

namespace Zorvik::Core::Runtime::FSM {

class FSMState;

/// One thing that a state does. It joins its state when it is made; whoever made it keeps it alive for
/// as long as the machine runs.
class FSMAction {
public:
    explicit FSMAction(FSMState& owner);
    virtual ~FSMAction() = default;
    FSMAction(const FSMAction&) = delete;
    FSMAction& operator=(const FSMAction&) = delete;

    FSMState& GetOwner() const { return owner; }

    virtual void OnEnter() {}
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnFixUpdate(float /*dt*/) {}
    virtual void OnExit() {}
    virtual void OnDestroy() {}

private:
    FSMState& owner;
};

} // namespace Zorvik::Core::Runtime::FSM
