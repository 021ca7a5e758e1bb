/*
 * Gives a veil its sorting order and colour and makes hidden copies of it, remembering the image's
 * first colour before any repainting so that later uses can return to it.
 */
#include "ui/UIBackground.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiImage.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"

namespace Zorvik::UI {

void UIBackground::Describe(engine::Fields<UIBackground>& fields)
{
    fields.Required("uiElement", &UIBackground::uiElement);
    fields.Required("canvas", &UIBackground::canvas);
    fields.Required("bgImg", &UIBackground::bgImg);
}

void UIBackground::SetInfo(int canvasSortingOrder, engine::Color backgroundColor)
{
    RememberColor();
    canvas->sortingOrder = canvasSortingOrder;
    bgImg->color = backgroundColor;
}

void UIBackground::SetInfo(int canvasSortingOrder)
{
    RememberColor();
    SetInfo(canvasSortingOrder, *defaultColor);
}

UIBackground& UIBackground::CloneHidden(engine::SceneObject& parent)
{
    RememberColor();
    UIBackground& clone = *engine::Scenes().Clone(Object(), {.parent = parent}).Find<UIBackground>();
    // The image may show another colour when it is cloned, so the copy takes over the remembered
    // colour and does not rely on its own image.
    clone.defaultColor = defaultColor;
    clone.uiElement->CopyStartStateFrom(*uiElement);
    clone.uiElement->Hide(true);
    return clone;
}

// The manager may use a background before that has woken.
void UIBackground::RememberColor()
{
    if (!defaultColor)
        defaultColor = bgImg->color;
}

} // namespace Zorvik::UI
