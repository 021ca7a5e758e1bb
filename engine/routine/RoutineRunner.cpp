/*
 * Keeps the started routines in a list and resumes each one when its wait is over, in one of two
 * phases of the frame. `Start` runs a routine at once to its first wait, `Resume` records what it
 * waits for, and `ResumeDue` tests that on later passes. Stopping a task only clears its owner; it
 * is erased at the end of a pass, so indices hold while routines run. Serials grow and tasks are
 * appended, which keeps the list sorted for `Find`.
 */
#include "engine/routine/RoutineRunner.h"

#include "engine/Engine.h"
#include "engine/scene/Callback.h"

#include <algorithm>

namespace engine {
namespace {

// Frame times are floats: without this a wait of a whole number of frames could take one more.
constexpr double kTimeTolerance = 1e-6;

/// Runs a routine, through any that it awaits, to its next wait. True when it has ended.
bool Advance(Routine::Handle handle)
{
    auto& promise = handle.promise();
    while (true) {
        if (promise.inner) {
            if (!Advance(promise.inner)) {
                // The inner wait is copied outward level by level, because the runner reads only
                // the outermost promise.
                promise.wait = promise.inner.promise().wait;
                return false;
            }
            std::exchange(promise.inner, {}).destroy();
        }
        handle.resume();
        // Thrown from an inner routine, this passes straight through the outer `Advance` calls
        // without resuming their coroutines, so the whole chain ends.
        if (promise.failure)
            std::rethrow_exception(promise.failure);
        // With no inner routine the coroutine has met a `Wait` or ended. Otherwise the loop goes
        // round and starts the routine just awaited within the same call.
        if (!promise.inner)
            return handle.done();
    }
}

} // namespace

RoutineRunner::RoutineRunner(Engine& engine) : clock(engine.Time())
{
    engine.On(Phase::Routines, [this] { ResumeDue(false); });
    engine.On(Phase::EndOfFrame, [this] { ResumeDue(true); });
}

RoutineHandle RoutineRunner::Start(const Entity& owner, Routine routine)
{
    if (!routine.handle)
        return {};
    const RoutineHandle handle(++lastSerial);
    tasks.push_back({handle.serial, owner, std::move(routine)});
    Resume(tasks.size() - 1);
    return handle;
}

void RoutineRunner::StopAll(const Entity& owner)
{
    for (Task& task : tasks)
        if (task.owner.Get() == &owner)
            task.owner = {};
}

RoutineRunner::Task* RoutineRunner::Find(std::uint64_t serial)
{
    const auto found = std::ranges::lower_bound(tasks, serial, {}, &Task::serial);
    return found != tasks.end() && found->serial == serial && found->owner ? &*found : nullptr;
}

bool RoutineRunner::IsDue(const Task& task, bool isEndOfFrame) const
{
    if (isEndOfFrame || task.waitsFor == Wait::Kind::EndOfFrame)
        return isEndOfFrame && task.waitsFor == Wait::Kind::EndOfFrame;
    const double now = task.waitsFor == Wait::Kind::GameTime ? clock.GameTime() : clock.RealTime();
    // The frame test makes a wait of 0 s last until another frame. The tolerance lets a wait due
    // at 1.0 end when the clock reads 0.9999995.
    return task.waitFrame != clock.FrameCount() && now + kTimeTolerance >= task.dueTime;
}

void RoutineRunner::ResumeDue(bool isEndOfFrame)
{
    // The count is taken beforehand: a routine started during the pass has already run to its
    // first wait and is left for the next pass.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
        if (tasks[i].owner && IsDue(tasks[i], isEndOfFrame))
            Resume(i);

    // Only here is it certain that none of them is executing.
    std::erase_if(tasks, [](const Task& task) { return !task.owner; });
}

void RoutineRunner::Resume(std::size_t index)
{
    const Routine::Handle handle = tasks[index].routine.handle;
    // Stays true when the routine throws, since the assignment is then skipped, and so a failed
    // routine is ended.
    bool hasEnded = true;
    Guarded(tasks[index].owner.Get(), [&] { hasEnded = Advance(handle); });

    // Looked up afresh: the routine may have started others.
    Task& task = tasks[index];
    if (hasEnded) {
        task.owner = {};
        return;
    }
    const Wait wait = handle.promise().wait;
    task.waitsFor = wait.kind;
    task.dueTime = (wait.kind == Wait::Kind::GameTime ? clock.GameTime() : clock.RealTime()) + wait.seconds;
    task.waitFrame = clock.FrameCount();
}

bool RoutineHandle::IsRunning() const
{
    return serial != 0 && The<RoutineRunner>().Find(serial);
}

void RoutineHandle::Stop() const
{
    if (IsRunning())
        The<RoutineRunner>().Find(serial)->owner = {};
}

} // namespace engine
