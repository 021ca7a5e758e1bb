#pragma once

#include "core/process/ProcessManager.h"
#include "engine/scene/Behaviour.h"

namespace Zorvik::Core::Runtime::Process {

/// Owns a process manager and advances it every frame, on game time.
class ProcessRythmer final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ProcessRythmer>& fields);

    class ProcessManager& ProcessManager() { return processManager; }

    bool useEngineTime = true; ///< Cleared by an owner that advances the manager itself.

private:
    void OnFrame() override;

    class ProcessManager processManager;
};

} // namespace Zorvik::Core::Runtime::Process
