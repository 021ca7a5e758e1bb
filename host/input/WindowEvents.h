#pragma once

struct SDL_WindowEvent;

namespace engine {
class Engine;
}

namespace host {

class Window;

/// Tells the engine what happens to the window: fingers, the mouse as a finger, keys, focus, minimising.
class WindowEvents {
public:
    WindowEvents(engine::Engine& engine, const Window& window) : engine(engine), window(window) {}

    /// Hands over all that has happened since the last call. False if the user asked to quit.
    [[nodiscard]] bool Pump();

private:
    void ReportWindow(const SDL_WindowEvent& event);

    engine::Engine& engine;
    const Window& window;
};

} // namespace host
