/*
 * Keeps a process's state and follow-ups; ending or cancelling only marks the state, and the
 * manager acts on it.
 */
#include "core/process/Process.h"

#include "engine/device/Log.h"

namespace Zorvik::Core::Runtime::Process {
namespace {

constexpr std::size_t kUsualFollowUps = 5;

} // namespace

Process::Process()
{
    attached.reserve(kUsualFollowUps);
}

void Process::Start()
{
    // Set first, so that a `Terminate` or `Cancel` made inside `OnBegin` is not overwritten.
    state = ProcessState::STARTED;
    OnBegin();
}

void Process::Cancel()
{
    engine::LogInfo("count down Cancel");
    state = ProcessState::CANCELLED;
}

void Process::Attach(std::shared_ptr<Process> process)
{
    if (!process)
        throw std::invalid_argument("there is no process to attach");
    attached.push_back(std::move(process));
}

} // namespace Zorvik::Core::Runtime::Process
