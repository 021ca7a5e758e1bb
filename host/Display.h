#pragma once

#include "host/Window.h"

namespace engine {
class Engine;
}

namespace host {

/// Draws the engine's scene and canvases in a window. Make it with `engine.Make<Display>(engine, options)`.
/// Drawing reads the simulation and never changes it.
class Display {
public:
    /// Throws `DisplayError`.
    Display(engine::Engine& engine, const WindowOptions& options);
    ~Display();

    /// Whether each frame is drawn and shown in its drawing phase, as it is at first.
    void SetDrawsEveryFrame(bool draws) { drawsEveryFrame = draws; }

    /// Draws things as they stand and shows them.
    void Draw();

    /// Draws things as they stand and gives the picture: `Photograph().SavePng(path)`.
    engine::Image Photograph();

    Window& TheWindow() { return window; }

private:
    struct Painters;

    void Paint();

    Window window;
    std::unique_ptr<Painters> painters;
    bool drawsEveryFrame = true;
};

} // namespace host
