/*
 * Opens an SDL window with an OpenGL ES context, and reads back or shows what is drawn in it. The
 * constructor starts SDL's video, opens a plain window to learn whether a GPU draws, and if so
 * opens another with multisampling. The members are declared so that the context goes first on
 * destruction, then the window, then the video.
 */
#include "host/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps some memory for good. Were it unloaded, that would look like leaks from nowhere.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif

namespace host {
namespace {

constexpr int kGpuSamples = 4;
constexpr glm::ivec2 kSmallestSize{320, 180};

bool IsDrawnByProcessor()
{
    // Needs a current context, so the constructor calls this only after `Open` has succeeded.
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* name) { return renderer.find(name) != renderer.npos; });
}

} // namespace

Window::Video::Video(bool isOffscreen)
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : SDL_getenv("SDL_VIDEODRIVER"),
                            SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw DisplayError(fmt::format("cannot open a display: {}", SDL_GetError()));

    // With no display SDL falls back on a driver that shows nothing, and the game would seem to hang.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!isOffscreen && !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        // A constructor that throws gets no destructor call, so the video is shut down by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    }
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : video(options.isOffscreen), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext),
      isOffscreen(options.isOffscreen)
{
    // Only a context can tell who draws, and multisampling has to be asked for before there is one.
    bool isOpen = Open(options, 0);
    hasGpu = isOpen && !IsDrawnByProcessor();
    // Each `Open` discards the window before it. If multisampling is refused, the plain window has
    // to be opened anew.
    if (hasGpu)
        isOpen = Open(options, kGpuSamples) || Open(options, 0);
    if (!isOpen)
        throw DisplayError(fmt::format("cannot draw with OpenGL ES 3.0: {}", SDL_GetError()));

    // Waits for the screen's refresh with a GPU, and swaps at once without one.
    SDL_GL_SetSwapInterval(hasGpu ? 1 : 0);
    if (!isOffscreen)
        SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
    SDL_ShowWindow(window.get());
}

bool Window::Open(const WindowOptions& options, int samples)
{
    // The context belongs to the old window, so it has to go first.
    context.reset();
    window.reset();

    // SDL reads these attributes when it creates the window and context, so setting them later
    // would not affect this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    // Hidden until the constructor shows the final window, so the trial one does not flash up.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (options.isFullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags));
    if (window)
        context.reset(SDL_GL_CreateContext(window.get()));
    return context != nullptr;
}

glm::ivec2 Window::PixelSize() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // A size of zero becomes 1, so callers can divide by it and make images of it.
    return glm::max(size, 1);
}

engine::Image Window::Capture() const
{
    const glm::ivec2 size = PixelSize();
    engine::Image image(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // Blending leaves its own alpha in the framebuffer, which would make parts of a saved picture
    // see-through.
    for (auto& pixel : image.pixels)
        pixel.a = 255;
    return image;
}

void Window::Flush()
{
    glFlush();
}

void Window::Present()
{
    if (isOffscreen)
        glFinish();
    else
        SDL_GL_SwapWindow(window.get());
}

} // namespace host
