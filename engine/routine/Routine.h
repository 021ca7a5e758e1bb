#pragma once

#include "engine/scene/Ref.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// What a routine can `co_await`. A plain value: any number of routines may share one.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame };

    Kind kind = Kind::RealTime;
    float seconds = 0;
};

/// Game time: the wait stands still during a pause. Even 0 s waits for the next frame.
constexpr Wait Seconds(float seconds)
{
    return {Wait::Kind::GameTime, seconds};
}
constexpr Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealTime, seconds};
}
constexpr Wait NextFrame()
{
    return RealSeconds(0);
}

/// Resumes after this frame has been drawn.
constexpr Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame, 0};
}

/// A coroutine that resumes across frames, started by `Behaviour::StartRoutine`. It may await a `Wait`
/// or another routine. Give it its arguments by value, and never make one of a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        // Frames come from a pool, so that starting a routine in play does not allocate.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait next)
        {
            wait = next;
            return {};
        }

        std::suspend_always await_transform(Routine routine)
        {
            inner = std::exchange(routine.handle, {});
            return {};
        }

        ~promise_type()
        {
            if (inner)
                inner.destroy();
        }

        Wait wait;
        Handle inner;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}

    Routine& operator=(Routine&& other) noexcept
    {
        std::swap(handle, other.handle);
        return *this;
    }

    ~Routine()
    {
        if (handle)
            handle.destroy();
    }

private:
    friend class RoutineRunner;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Names a started routine. An empty or outdated handle is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;

    /// A routine that stops itself runs on to its next wait and ends there.
    void Stop() const;

private:
    friend class RoutineRunner;

    explicit RoutineHandle(std::uint64_t serial) : serial(serial) {}

    std::uint64_t serial = 0;
};

} // namespace engine
