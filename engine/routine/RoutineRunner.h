#pragma once

#include "engine/routine/Routine.h"

#include <vector>

namespace engine {

class Clock;
class Engine;

/// Resumes waiting routines, in the order in which they were started.
class RoutineRunner {
public:
    explicit RoutineRunner(Engine& engine);

    RoutineHandle Start(const Entity& owner, Routine routine);
    void StopAll(const Entity& owner);
    std::size_t Count() const { return tasks.size(); }

private:
    friend class RoutineHandle;

    struct Task {
        std::uint64_t serial;
        Ref<const Entity> owner; ///< Cleared to stop the task.
        Routine routine;
        Wait::Kind waitsFor = Wait::Kind::RealTime;
        double dueTime = 0;
        std::uint64_t waitFrame = 0;
    };

    Task* Find(std::uint64_t serial);
    bool IsDue(const Task& task, bool isEndOfFrame) const;
    void ResumeDue(bool isEndOfFrame);
    void Resume(std::size_t index);

    const Clock& clock;
    std::vector<Task> tasks;
    std::uint64_t lastSerial = 0;
};

} // namespace engine
