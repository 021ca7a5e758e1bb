#include "engine/canvas/DrawList.h"

#include "engine/Engine.h"
#include "engine/canvas/Atlas.h"
#include "engine/canvas/Brush.h"
#include "engine/canvas/CanvasStack.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/Callback.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

void Paint(const CanvasItem& item, const Graphic& graphic, DrawList& list)
{
    Mat4 pressed{item.zoom};
    pressed[3] = Vec4(item.shift, 1);
    Brush brush(item.inWorld ? list.inWorld : list.onScreen, pressed * item.object->Matrix(),
                Color::FromVector({Vec3(item.brightness), item.alpha}));
    Guarded(&graphic, [&] { graphic.Paint(brush, item.rect); });
}

void PaintAll(DrawList& list)
{
    list.inWorld.clear();
    list.onScreen.clear();
    for (const CanvasItem& item : The<CanvasStack>().Items())
        for (const auto& component : item.object->Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->IsRunning() && item.alpha * graphic->color.a > 0)
                Paint(item, *graphic, list);
        }
}

} // namespace

const DrawList& PaintCanvases()
{
    auto& list = The<DrawList>();
    const int edition = The<Atlas>().Edition();
    PaintAll(list);

    // The atlas filled up and began afresh, so the earlier triangles point at texels that are gone.
    if (The<Atlas>().Edition() != edition)
        PaintAll(list);
    return list;
}

} // namespace engine
