#pragma once

#include "engine/device/Clock.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

/// Where a subsystem takes its turn. A frame runs `Services` to `Drawing` in this order.
enum class Phase {
    Services,    ///< Also in the background.
    Input,       ///< Also in the background. The pending first-frame hooks follow.
    PhysicsStep, ///< Once a step, after the `OnPhysicsStep` hooks.
    PhysicsDone, ///< Once a frame, after its steps. The `OnFrame` hooks follow.
    Routines,
    Tweens,
    Agents,
    Animators, ///< The `OnLateFrame` hooks follow.
    Effects,
    Sound,      ///< Also in the background.
    Drawing,    ///< Also in the background.
    EndOfFrame, ///< Destruction and a pending scene change follow.
    FocusLost,  ///< Outside the frame, after the `OnFocusChanged` hooks.
    Quit,       ///< Outside the frame, after the `OnQuit` hooks.
};

/// Owns the clock and every subsystem, and runs the frame. One engine exists at a time, and nothing
/// of it outlives it.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws when no engine exists.
    static Engine& Current();

    /// This engine's `T`. One that can be built from the engine alone, or from nothing, is made on
    /// first use; any other must have been given to `Make` or `Attach`, or this throws.
    template <class T>
    T& Get()
    {
        if (T* found = Find<T>())
            return *found;
        if constexpr (std::is_constructible_v<T, Engine&>)
            return Make<T>(*this);
        else if constexpr (std::is_default_constructible_v<T>)
            return Make<T>();
        else
            ThrowMissing(typeid(T));
    }

    /// This engine's `T` if it has one yet.
    template <class T>
    T* Find() const
    {
        const std::size_t slot = SlotOf<T>();
        return slot < slots.size() ? static_cast<T*>(slots[slot]) : nullptr;
    }

    /// Builds this engine's `T`. Subsystems end in reverse order, after every scene object.
    template <class T, class... Args>
    T& Make(Args&&... args)
    {
        auto made = std::make_shared<T>(std::forward<Args>(args)...);
        owned.push_back(made);
        Attach<T>(*made);
        return *made;
    }

    /// Hands in a device or an outside service under its interface. It must outlive its users.
    template <class Interface>
    void Attach(std::type_identity_t<Interface>& device)
    {
        Put(SlotOf<Interface>(), &device);
    }

    /// Gives a subsystem a turn in `phase` for the rest of the engine's life.
    void On(Phase phase, std::function<void()> turn);

    /// Runs one frame that lasted `seconds`. Throws `DataError` if a scene change meets bad data.
    void Frame(float seconds);

    void SetFocus(bool focus);

    /// In the background no hook runs and time stands still. The return runs `OnForeground`.
    bool IsInForeground() const { return isInForeground; }
    void SetForeground(bool foreground);

    /// Something of the system's lies over the application. Until it leaves, the application has neither
    /// focus nor the foreground, whatever its window reports.
    void SetCovered(bool covered);

    /// Runs the `OnQuit` hooks, once.
    void Quit();

    Clock& Time() { return clock; }

private:
    template <class T>
    static std::size_t SlotOf()
    {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    static std::size_t NextSlot();
    [[noreturn]] static void ThrowMissing(const std::type_info& type);
    void Put(std::size_t slot, void* subsystem);
    void Run(Phase phase);
    void Simulate(float seconds);

    Clock clock;
    std::vector<void*> slots;
    std::vector<std::shared_ptr<void>> owned;
    std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(Phase::Quit) + 1> turns;
    bool hasFocus = true;
    bool isInForeground = true;
    bool windowHasFocus = true;
    bool windowIsInForeground = true;
    bool isCovered = false;
    bool hasQuit = false;
};

/// The running engine's `T`.
template <class T>
T& The()
{
    return Engine::Current().Get<T>();
}

} // namespace engine
