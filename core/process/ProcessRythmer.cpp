/*
 * Hands each frame's time to the manager; with the flag cleared, processes here stand still until
 * someone else calls `UpdateProcesses`.
 */
#include "core/process/ProcessRythmer.h"

#include "engine/data/Fields.h"
#include "engine/device/Clock.h"

namespace Zorvik::Core::Runtime::Process {

void ProcessRythmer::Describe(engine::Fields<ProcessRythmer>& fields)
{
    fields.Optional("useEngineTime", &ProcessRythmer::useEngineTime);
}

void ProcessRythmer::OnFrame()
{
    if (useEngineTime)
        processManager.UpdateProcesses(engine::Time().FrameTime());
}

} // namespace Zorvik::Core::Runtime::Process
