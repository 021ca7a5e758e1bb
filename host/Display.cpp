#include "host/Display.h"

#include "engine/Engine.h"
#include "engine/device/Application.h"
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
}

Display::~Display() = default;

void Display::Draw()
{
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

void Display::Paint()
{
    painters->canvas.Prepare();
    painters->scene.Draw(engine::The<engine::Stage>(), window.PixelSize(),
                         [this] { painters->canvas.Lay(); });
    painters->canvas.Paint();
}

} // namespace host
