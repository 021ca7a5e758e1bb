#pragma once

#include "host/Window.h"

#include <cstdint>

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

    /// Draws things as they stand and shows them, or, once `ShowLater` is set, keeps them for `Show`.
    void Draw();

    /// Whether a drawn frame waits for `Show`. A caller that holds a frame rate sets it and sleeps between
    /// the two, so that frames appear at an even beat while the driver finishes drawing them.
    void ShowLater(bool waits) { showsLater = waits; }

    /// Shows the frame drawn last, if it has not been shown.
    void Show();

    /// Draws things as they stand and gives the picture: `Photograph().SavePng(path)`.
    engine::Image Photograph();

    Window& TheWindow() { return window; }

private:
    struct Painters;

    void Paint();
    bool Rehearse();

    Window window;
    std::unique_ptr<Painters> painters;
    bool drawsEveryFrame = true;
    bool showsLater = false;
    bool isDrawnUnshown = false;
    bool isFirstDrawn = false;
    bool isRehearsing = true;
    int framesRehearsed = 0;
    std::uint64_t paintedAt = 0; ///< The frame of the last picture.
};

} // namespace host
