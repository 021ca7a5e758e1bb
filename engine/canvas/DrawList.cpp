/*
 * Turns the canvases into lists of triangles and fills the atlas ahead of need. Painting takes the
 * laid-out items from CanvasStack, gives each graphic that shows a Brush with its item's matrix
 * and colour, and collects the vertices in the one shared DrawList. Stocking sends pictures
 * through the same brush but throws the vertices away, as it is after the texels alone.
 */
#include "engine/canvas/DrawList.h"

#include "engine/Engine.h"
#include "engine/canvas/Atlas.h"
#include "engine/canvas/Brush.h"
#include "engine/canvas/CanvasStack.h"
#include "engine/canvas/Font.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/UiImage.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Callback.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

constexpr std::size_t kUsualMostVertices = 8192;

void Paint(const CanvasItem& item, const Graphic& graphic, std::vector<CanvasVertex>& vertices,
           std::optional<float> pixelsPerUnit = std::nullopt)
{
    // The last column is replaced whole, so the matrix takes a point to `point * zoom + shift`. At
    // zoom 0.93, a middle at 10 has a shift of 0.7 and stays at 10.
    Mat4 pressed{item.zoom};
    pressed[3] = Vec4(item.shift, 1);
    Brush brush(vertices, pressed * item.turn * item.object->Matrix(),
                Color::FromVector({Vec3(item.brightness), item.alpha}), pixelsPerUnit);
    Guarded(&graphic, [&] { graphic.Paint(brush, item.rect); });
}

/// On the screen, where it is known how large a unit is, and boxes can leave out what they would paint clear.
void Paint(std::span<const CanvasItem> items, std::vector<CanvasVertex>& vertices,
           std::optional<float> pixelsPerUnit = std::nullopt)
{
    vertices.clear();
    vertices.reserve(kUsualMostVertices);
    for (const CanvasItem& item : items)
        for (const auto& component : item.object->Components()) {
            // Graphic is a base class, so this needs a real cast, where an exact match of types
            // would find nothing.
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->IsRunning() && item.alpha * graphic->color.a > 0)
                Paint(item, *graphic, vertices, pixelsPerUnit);
        }
}

void PaintAll(DrawList& list)
{
    auto& stack = The<CanvasStack>();
    const Ref<Camera> camera = ShownCamera();
    // Both calls fill the same vector in the stack, so these items must be painted before Items()
    // is called. Without a camera the empty span still clears the last picture's triangles.
    Paint(camera ? stack.ItemsSeenBy(*camera) : std::span<const CanvasItem>(), list.inWorld);
    Paint(stack.Items(), list.onScreen, PixelsPerCanvasUnit());
}

void Stock(const std::vector<Ref<UiImage>>& images, const std::vector<Ref<Text>>& labels)
{
    The<Atlas>().Stock([&] {
        std::vector<std::pair<CanvasItem, const UiImage*>> pictures;
        for (const Ref<UiImage>& image : images)
            if (image->icon || image->texture)
                pictures.push_back(
                    {{.object = &image->Object(), .rect = LayOut(image->Object())}, image.Get()});

        // The largest first, which packs them tightest.
        std::ranges::stable_sort(pictures, {},
                                 [](const auto& picture) { return -picture.first.rect.Size().y; });
        std::vector<CanvasVertex> unseen;
        for (const auto& [item, image] : pictures) {
            // This goes straight to the painting of one graphic, past the test for running and
            // alpha, so hidden pictures are stocked too.
            Paint(item, *image, unseen);
            unseen.clear();
        }

        // What a label will say is not known yet, so its font's whole alphabet goes in.
        std::set<const Font*> fonts;
        // The set lets each font through once, for the 94 characters from '!' to '~'. The glyphs
        // returned are dropped.
        for (const Ref<Text>& label : labels)
            if (label->font && fonts.insert(label->font.Get()).second)
                for (char32_t letter = '!'; letter <= '~'; ++letter)
                    label->font->GlyphOf(letter);
    });
}

} // namespace

const DrawList& PaintCanvases()
{
    auto& list = The<DrawList>();
    // Taken before painting, as painting itself may start a new edition.
    const int edition = The<Atlas>().Edition();
    PaintAll(list);

    // The atlas filled up and began afresh, so the earlier triangles point at texels that are gone.
    if (The<Atlas>().Edition() != edition)
        PaintAll(list);
    return list;
}

void StockAtlas()
{
    Stock(Scenes().FindAll<UiImage>(Among::All), Scenes().FindAll<Text>(Among::All));
}

void StockAtlas(const SceneObject& holder)
{
    Stock(holder.FindAllBelow<UiImage>(Among::All), holder.FindAllBelow<Text>(Among::All));
}

} // namespace engine
