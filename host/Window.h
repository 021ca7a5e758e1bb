#pragma once

#include "engine/graphics/Image.h"

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace host {

/// The machine has no display, or cannot draw on it. The message is one line for the user.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Tarnvault";
    int width = 1280;
    int height = 720;
    bool isFullscreen = false;
    bool isOffscreen = false; ///< Draws into memory and needs no display.
};

/// A resizable window with a current OpenGL ES 3.0 context. One exists at a time.
class Window {
public:
    /// Throws `DisplayError`.
    explicit Window(const WindowOptions& options);

    glm::ivec2 PixelSize() const;

    /// False where the processor does the drawing.
    bool HasGpu() const { return hasGpu; }

    /// What has been drawn since the last `Present`.
    engine::Image Capture() const;

    /// Hands everything drawn so far to the driver to finish, without waiting for it.
    void Flush();

    /// Shows what has been drawn. Offscreen it waits until the drawing is done.
    void Present();

    SDL_Window* Handle() const { return window.get(); }

private:
    /// Keeps SDL's video running.
    struct Video {
        explicit Video(bool isOffscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    bool Open(const WindowOptions& options, int samples);

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool isOffscreen;
    bool hasGpu = false;
};

} // namespace host
