/*
 * Each pass steps the processes and then settles which leave and which join. A process that has
 * ended is queued for removal, and if it terminated, its follow-ups are queued for launch. The
 * queues are worked off only after the walk, so that no removal shifts the positions during it.
 */
#include "core/process/ProcessManager.h"

namespace Zorvik::Core::Runtime::Process {
namespace {

constexpr std::size_t kUsualRunning = 100;
constexpr std::size_t kUsualQueued = 20;

bool HasEnded(const Process& process)
{
    return process.State() == ProcessState::TERMINATED || process.State() == ProcessState::CANCELLED;
}

} // namespace

ProcessManager::ProcessManager()
{
    processes.reserve(kUsualRunning);
    toRemove.reserve(kUsualQueued);
    toStart.reserve(kUsualQueued);
}

void ProcessManager::LaunchProcess(std::shared_ptr<Process> process)
{
    if (!process)
        throw std::invalid_argument("there is no process to launch");
    processes.emplace_back(std::move(process))->Start();
}

// The lists are walked by position throughout, since any call into a process may launch another.
void ProcessManager::UpdateProcesses(float dt)
{
    // The size is read anew on each turn, so a process launched during the pass already takes a
    // step in it.
    for (std::size_t i = 0; i < processes.size(); ++i) {
        // A copy, because a launch inside the step may make the vector move its storage.
        const std::shared_ptr<Process> process = processes[i];
        engine::Guarded(nullptr, [&] { process->Update(dt); });
        if (process->State() == ProcessState::CANCELLED)
            CancelProcess(process);
        else if (process->State() == ProcessState::TERMINATED)
            TerminateProcess(process);
    }
    UpdateProcessList();
}

void ProcessManager::PauseProcesses(bool isPause)
{
    for (std::size_t i = 0; i < processes.size(); ++i)
        if (!HasEnded(*processes[i]))
            processes[i]->Pause(isPause);
}

void ProcessManager::TerminateProcess(const std::shared_ptr<Process>& process)
{
    // If this throws, the handlers and follow-ups still get their turn.
    engine::Guarded(nullptr, [&] { process->OnTerminate(); });
    process->InvokeTerminateCallback();

    // It stays only if it has been started again.
    if (HasEnded(*process))
        toRemove.push_back(process);
    toStart.insert(toStart.end(), process->Attached().begin(), process->Attached().end());
}

void ProcessManager::UpdateProcessList()
{
    // Each entry removes one occurrence, so a process launched twice needs two entries to be gone.
    for (const auto& process : toRemove)
        if (const auto found = std::ranges::find(processes, process); found != processes.end())
            processes.erase(found);
    toRemove.clear();

    for (std::size_t i = 0; i < toStart.size(); ++i)
        engine::Guarded(nullptr, [&] { LaunchProcess(toStart[i]); });
    toStart.clear();
}

} // namespace Zorvik::Core::Runtime::Process
