/*
 * Tells the type registry which canvas components and assets there are, pairing each C++ type with
 * the string it goes by. The string stands apart from the class's name, so renaming a class does
 * not change it. Nothing is kept here.
 */
#include "engine/canvas/CanvasTypes.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ClearOfControls.h"
#include "engine/canvas/Font.h"
#include "engine/canvas/Icon.h"
#include "engine/canvas/Joystick.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/UiAnimator.h"
#include "engine/canvas/UiImage.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterCanvasTypes(TypeRegistry& types)
{
    // CanvasStack finds several of these by their exact type, so a class derived from one of them
    // would be passed over there.
    types.AddComponent<Button>("Button");
    types.AddComponent<Canvas>("Canvas");
    types.AddComponent<CanvasGroup>("CanvasGroup");
    types.AddComponent<ClearOfControls>("ClearOfControls");
    types.AddComponent<Joystick>("Joystick");
    types.AddComponent<LayoutGroup>("LayoutGroup");
    types.AddComponent<Raycaster>("Raycaster");
    types.AddComponent<RectTransform>("RectTransform");
    types.AddComponent<Slider>("Slider");
    types.AddComponent<Text>("Text");
    types.AddComponent<UiAnimator>("UiAnimator");
    types.AddComponent<UiImage>("UiImage");
    types.AddComponent<UiLoop>("UiLoop");

    types.AddAsset<Font>("Font", "fonts");
    types.AddAsset<Icon>("Icon", "icons");
    types.AddAsset<UiAnimationPreset>("UiAnimationPreset", "ui-animations");
}

} // namespace engine
