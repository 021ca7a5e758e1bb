/*
 * Paints either an icon or a panel made of layers, from the back: shadow, lip, face. Tint and
 * partial fill are set on the brush before that choice, so they hold for all the layers. Icons and
 * textures are looked up in the atlas, along with a function that can paint them. In a panel, a
 * lower layer is told which part of it an opaque layer above will hide.
 */
#include "engine/canvas/UiImage.h"

#include "engine/Engine.h"
#include "engine/canvas/Atlas.h"
#include "engine/canvas/Brush.h"
#include "engine/canvas/Icon.h"
#include "engine/canvas/Screen.h"
#include "engine/data/Fields.h"
#include "engine/graphics/Texture.h"

#include <algorithm>

namespace engine {
namespace {

/// Icons come in a few sizes only, or a window being resized would have them painted anew each frame.
int IconPixelsFor(float pixels)
{
    constexpr std::array kSizes{24, 32, 48, 64, 96, 128, 192, 256, 384};
    // The search stops at the last size and gives that one if none is large enough: 50 pixels take
    // 64, and 1000 take 384.
    return *std::find_if(kSizes.begin(), kSizes.end() - 1, [pixels](int size) { return size >= pixels; });
}

} // namespace

void UiImage::Describe(Fields<UiImage>& fields)
{
    fields.Base<Graphic>();
    fields.Optional("icon", &UiImage::icon);
    fields.Optional("texture", &UiImage::texture);
    fields.Optional("face", &UiImage::face);
    fields.Optional("radius", &UiImage::radius);
    fields.Optional("border", &UiImage::border);
    fields.Optional("borderColor", &UiImage::borderColor);
    fields.Optional("lip", &UiImage::lip);
    fields.Optional("lipColor", &UiImage::lipColor);
    fields.Optional("shadow", &UiImage::shadow);
    fields.Optional("shadowColor", &UiImage::shadowColor);
    fields.Optional("fill", &UiImage::fill);
    fields.Optional("fillAmount", &UiImage::fillAmount);
}

void UiImage::SetFillAmount(float amount)
{
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void UiImage::Paint(Brush& brush, const Rect& rect) const
{
    // Data writes the amount without the clamp of `SetFillAmount`, so it can lie outside [0, 1]
    // here. Below 0 nothing is painted, and above 1 the whole.
    if (fillAmount <= 0)
        return;
    brush.Tint(color);
    if (fillAmount < 1) {
        // The point lies on the cut and the direction leads to the side that stays. At 0.25 the
        // cut is a quarter of the width from the left edge, or from the right one.
        switch (fill) {
        case Fill::FromLeft: brush.KeepSide(rect.At({fillAmount, 0}), {-1, 0}); break;
        case Fill::FromRight: brush.KeepSide(rect.At({1 - fillAmount, 0}), {1, 0}); break;
        case Fill::Ring: brush.KeepSlice(rect.Centre(), fillAmount); break;
        }
    }
    if (icon)
        PaintIcon(brush, rect);
    else
        PaintPanel(brush, rect);
}

void UiImage::PaintIcon(Brush& brush, const Rect& rect) const
{
    const float side = std::min(rect.Size().x, rect.Size().y);
    // Measured in screen pixels, to stay sharp: 40 units at 1.5 pixels each are 60 pixels, painted
    // at 64.
    const int pixels = IconPixelsFor(side * PixelsPerCanvasUnit());
    // Captures the asset and the size instead of `this`, so it does not depend on the image
    // itself.
    const auto paint = [asset = icon.Get(), pixels] { return asset->Paint(pixels); };
    const Rect texels = The<Atlas>().Find(*icon, pixels, glm::ivec2(pixels), paint);
    const Rect square = Rect::Around(rect.Centre(), Vec2(side));
    if (shadow > 0)
        brush.Box(square.Shifted({0, -shadow}),
                  {.top = shadowColor, .bottom = shadowColor, .picture = texels});
    brush.Box(square, {.top = face.top, .bottom = face.bottom, .picture = texels});
}

void UiImage::PaintPanel(Brush& brush, const Rect& rect) const
{
    const BoxStyle lipStyle{lipColor, lipColor, radius, border, borderColor};
    BoxStyle style{face.top, face.bottom, radius, border, borderColor};
    Rect top = rect;
    if (lip > 0) {
        // The lip's box draws the border, so the face lies inside it and has none. With a border
        // of 2 and a lip of 6, a panel of 100 by 40 has its face from (2, 8) to (98, 38). Its
        // radius shrinks by the border to keep the corners parallel, but not below 0.
        top = {rect.min + Vec2(border, border + lip), rect.max - border};
        style = {face.top, face.bottom, std::max(radius - border, 0.0f)};
    }
    // Comes after the lip, which replaces the whole style and would drop the picture, and before
    // the layers are drawn, because whether the face is opaque is asked of the finished style.
    if (texture)
        style.picture = The<Atlas>().Find(*texture, 0, glm::ivec2(texture->resolution),
                                          [asset = texture.Get()] { return asset->Paint(); });

    // Each layer leaves out what the one over it hides.
    const auto coveredBy = [&brush](const Rect& over, const BoxStyle& overStyle) -> std::optional<Rounded> {
        // Something shows through a layer that is not opaque, so the one beneath is then drawn
        // whole.
        if (!brush.IsOpaque(overStyle))
            return std::nullopt;
        return Rounded{over, overStyle.radius};
    };
    // With a lip, the lip's box is what lies over the shadow; without one it is the face.
    if (shadow > 0)
        brush.Box(rect.Shifted({0, -shadow}),
                  {.top = shadowColor, .bottom = shadowColor, .radius = radius, .softness = 2 * shadow},
                  lip > 0 ? coveredBy(rect, lipStyle) : coveredBy(top, style));
    if (lip > 0)
        brush.Box(rect, lipStyle, coveredBy(top, style));
    brush.Box(top, style);
}

Tween TweenFill(UiImage& image, float amount, float seconds)
{
    return TweenNumber<&UiImage::FillAmount, &UiImage::SetFillAmount>(image, amount, seconds);
}

} // namespace engine
