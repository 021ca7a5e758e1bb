#pragma once

#include "core/process/Process.h"

namespace Zorvik::Core::Runtime::Process {

/// Steps processes in the order of their launch. An exception that leaves one during a pass is logged and
/// ends that call only.
class ProcessManager {
public:
    ProcessManager();

    /// Starts the process at once, whatever its state. Launched twice, it is stepped twice a pass.
    void LaunchProcess(std::shared_ptr<Process> process);

    /// One pass. What ends in it leaves in it, and its follow-ups take their first step in the next.
    void UpdateProcesses(float dt);

    void PauseProcesses(bool isPause);

private:
    void TerminateProcess(const std::shared_ptr<Process>& process);
    void CancelProcess(const std::shared_ptr<Process>& process) { toRemove.push_back(process); }
    void UpdateProcessList();

    std::vector<std::shared_ptr<Process>> processes;
    std::vector<std::shared_ptr<Process>> toRemove;
    std::vector<std::shared_ptr<Process>> toStart;
};

} // namespace Zorvik::Core::Runtime::Process
