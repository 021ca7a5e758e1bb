#pragma once

namespace engine {
class Engine;
}

namespace host {

class Window;

/// Hands the engine all that has happened to the window since the last call: fingers, the mouse as a
/// finger, keys, focus, and leaving or returning to the screen. False once the user has asked to quit.
[[nodiscard]] bool PumpEvents(engine::Engine& engine, const Window& window);

} // namespace host
