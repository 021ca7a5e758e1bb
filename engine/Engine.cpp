/*
 * Builds the core subsystems, gives them their turns in each frame and takes them down again.
 * Frame runs the phases in order and leaves game time, physics and hooks to Simulate, which it
 * skips in the background. Focus and foreground combine what the window reports with whether
 * something covers the application.
 */
#include "engine/Engine.h"

#include "engine/data/TypeInfo.h"
#include "engine/math/RandomGenerator.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/BadData.h"
#include "engine/scene/HookRunner.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace engine {
namespace {

Engine* current = nullptr;

} // namespace

Engine::Engine()
{
    if (current)
        throw std::logic_error("only one engine may exist at a time");
    // Set before the subsystems are made, so their constructors can already reach this engine
    // through Current.
    current = this;
    Make<RandomGenerator>(0);
    Make<BadData>();
    Make<World>();
    Make<HookRunner>();
    Make<RoutineRunner>(*this);
    Make<TweenRunner>(*this);
}

Engine::~Engine()
{
    // Scene objects go first, while the subsystems they may use still exist.
    Get<World>().Clear();
    while (!owned.empty()) {
        // Holding the last reference here delays destruction until the slot is empty, so Find
        // gives null while the subsystem is being destroyed.
        std::shared_ptr<void> last = std::move(owned.back());
        owned.pop_back();
        std::ranges::replace(slots, last.get(), nullptr);
    }
    current = nullptr;
}

Engine& Engine::Current()
{
    if (!current)
        throw std::logic_error("no engine exists");
    return *current;
}

std::size_t Engine::NextSlot()
{
    // Counts across all engines, so a type keeps its slot number for the whole process.
    static std::size_t count = 0;
    return count++;
}

void Engine::ThrowMissing(const std::type_info& type)
{
    throw std::logic_error("the engine was not given a " + TypeName(type));
}

void Engine::Put(std::size_t slot, void* subsystem)
{
    // Never shrinks. Slots skipped on the way are null, which Find reports as absent.
    slots.resize(std::max(slots.size(), slot + 1));
    slots[slot] = subsystem;
}

void Engine::On(Phase phase, std::function<void()> turn)
{
    // Each list is a deque, so adding a turn does not move the one that is running.
    turns[static_cast<std::size_t>(phase)].push_back(std::move(turn));
}

void Engine::Run(Phase phase)
{
    // By position: a turn may bring a new subsystem into being.
    auto& list = turns[static_cast<std::size_t>(phase)];
    // The size is read again each time, so a turn added to this phase while it runs still gets its
    // turn in this pass.
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i]();
}

void Engine::Frame(float seconds)
{
    clock.uptime += seconds;
    Run(Phase::Services);
    Run(Phase::Input);

    // Read once after input, so a later change of foreground cannot leave this frame half
    // simulated.
    const bool simulates = isInForeground;
    if (simulates)
        Simulate(seconds);
    Run(Phase::Sound);
    Run(Phase::Drawing);
    if (simulates) {
        Run(Phase::EndOfFrame);
        Get<World>().EndFrame();
    }
    // Thrown last, when the frame's work is done, and cleared first, so the same error is not
    // thrown again next frame.
    if (const auto error = std::exchange(Get<BadData>().error, std::nullopt))
        throw *error;
}

void Engine::Simulate(float seconds)
{
    auto& hooks = Get<HookRunner>();
    clock.BeginFrame(seconds);
    hooks.RunFirstFrames();
    while (clock.TakePhysicsStep()) {
        hooks.RunPhysicsStep();
        Run(Phase::PhysicsStep);
        // Hooks that became pending during a step run before the next step, or before OnFrame
        // after the last one.
        hooks.RunFirstFrames();
    }
    Run(Phase::PhysicsDone);
    hooks.RunFrame();
    for (const Phase phase : {Phase::Routines, Phase::Tweens, Phase::Agents, Phase::Animators})
        Run(phase);
    hooks.RunLateFrame();
    Run(Phase::Effects);
}

void Engine::SetFocus(bool focus)
{
    // The window's report is kept unmasked, so SetCovered can restore it. A report of focus while
    // covered is remembered but changes nothing yet.
    windowHasFocus = focus;
    focus = focus && !isCovered;
    if (std::exchange(hasFocus, focus) == focus)
        return;
    HookRunner::RunOnAll([focus](Behaviour& behaviour) { behaviour.OnFocusChanged(focus); });
    if (!focus)
        Run(Phase::FocusLost);
}

void Engine::SetForeground(bool foreground)
{
    windowIsInForeground = foreground;
    foreground = foreground && !isCovered;
    if (std::exchange(isInForeground, foreground) != foreground && foreground)
        HookRunner::RunOnAll(&Behaviour::OnForeground);
}

void Engine::SetCovered(bool covered)
{
    isCovered = covered;
    // Passing the stored reports back applies the new cover to both states, foreground before
    // focus.
    SetForeground(windowIsInForeground);
    SetFocus(windowHasFocus);
}

void Engine::Quit()
{
    // Marked before the hooks run, so a hook that calls Quit again returns at once.
    if (std::exchange(hasQuit, true))
        return;
    HookRunner::RunOnAll(&Behaviour::OnQuit);
    Run(Phase::Quit);
}

} // namespace engine
