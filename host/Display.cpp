#include "host/Display.h"

#include "engine/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/Clock.h"
#include "engine/graphics/Stage.h"
#include "host/canvas/CanvasPainter.h"
#include "host/scene/SceneRenderer.h"

#include <utility>

namespace host {

struct Display::Painters {
    explicit Painters(bool hasGpu) : scene(hasGpu) {}

    SceneRenderer scene;
    CanvasPainter canvas;
};

Display::Display(engine::Engine& engine, const WindowOptions& options)
    : window(options), painters(std::make_unique<Painters>(window.HasGpu()))
{
    // Whether or not a frame is drawn, the engine learns the screen's size at the same point in it.
    const auto reportSize = [this] { engine::Device().SetScreenSize(window.PixelSize()); };
    reportSize();
    engine.On(engine::Phase::Services, reportSize);
    engine.On(engine::Phase::Drawing, [this] {
        if (drawsEveryFrame)
            Draw();
    });
    engine::The<engine::Stage>().mayShow = [this](const engine::Bounds& bounds) {
        return paintedAt + 1 != engine::Time().FrameCount() || painters->scene.MayShow(bounds);
    };
}

// The stage ends after the display, which was made after it.
Display::~Display()
{
    engine::The<engine::Stage>().mayShow = nullptr;
}

void Display::Draw()
{
    // The very first frame is shown as it is: the first scene is only built at its end.
    if (isRehearsing && std::exchange(isFirstDrawn, true)) {
        isRehearsing = Rehearse();
        return;
    }
    Paint();
    isDrawnUnshown = true;
    if (showsLater)
        window.Flush();
    else
        Show();
}

void Display::Show()
{
    if (std::exchange(isDrawnUnshown, false))
        window.Present();
}

engine::Image Display::Photograph()
{
    Paint();
    return window.Capture();
}

/// The driver makes a program for each way that it is first drawn with, on the game's thread, and the very
/// first picture draws with about a dozen: made together, they would take one frame 70 to 90 ms without a
/// GPU. So the frames before it show nothing and try them out, the canvases' in the first, then one way of
/// the scene's passes a frame.
bool Display::Rehearse()
{
    painters->canvas.Prepare();
    bool isLeft = true;
    if (framesRehearsed++ == 0)
        painters->canvas.Rehearse();
    else
        isLeft = painters->scene.Rehearse(engine::The<engine::Stage>());
    window.Flush();
    return isLeft;
}

void Display::Paint()
{
    paintedAt = engine::Time().FrameCount();
    painters->canvas.Prepare();
    painters->scene.Draw(engine::The<engine::Stage>(), window.PixelSize(),
                         [this] { painters->canvas.Lay(); });
    painters->canvas.Paint();
}

} // namespace host
