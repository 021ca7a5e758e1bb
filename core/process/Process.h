#pragma once

#include "core/process/HandlerList.h"

namespace Zorvik::Core::Runtime::Process {

enum class ProcessState : std::int32_t { CREATED, STARTED, TERMINATED, CANCELLED };

/// One job spread over many frames, run by a `ProcessManager`.
class Process {
public:
    using OnTerminateCallback = Handler<>;

    Process();
    virtual ~Process() = default;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    ProcessState State() const { return state; }

    /// The follow-ups, launched in this order when the process is finished.
    const std::vector<std::shared_ptr<Process>>& Attached() const { return attached; }

    /// One step of `dt` seconds.
    virtual void Update(float dt) = 0;
    virtual void Pause(bool isPause) = 0;
    virtual void OnBegin() = 0;
    virtual void OnTerminate() = 0;

    /// Called from a termination handler, it runs the process again.
    void Start();

    /// Done: the manager will run `OnTerminate` and the handlers, and launch the follow-ups.
    void Terminate() { state = ProcessState::TERMINATED; }

    /// Abandoned: the manager will drop the process and do none of that.
    void Cancel();

    void InvokeTerminateCallback() const { TerminateCallback.Invoke(); }

    /// A process owns its follow-ups, so a ring of them is never freed: repeat with `Start` instead.
    void Attach(std::shared_ptr<Process> process);

    HandlerList<OnTerminateCallback> TerminateCallback;

protected:
    void DetachAll() { attached.clear(); }

private:
    ProcessState state = ProcessState::CREATED;
    std::vector<std::shared_ptr<Process>> attached;
};

} // namespace Zorvik::Core::Runtime::Process
