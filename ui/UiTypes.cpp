/*
 * Registers the interface components in the "ui" module, each under the string name passed beside
 * its type.
 */
#include "ui/UiTypes.h"

#include "engine/data/TypeRegistry.h"
#include "ui/BaseUI.h"
#include "ui/UIBackground.h"

void RegisterUiTypes(engine::TypeRegistry& types)
{
    using namespace Zorvik::UI;

    types.BeginModule("ui");
    types.AddComponent<BaseUI>("BaseUI");
    types.AddComponent<UIBackground>("UIBackground");
    types.AddComponent<UIElement>("UIElement");
    types.AddComponent<UIPanel>("UIPanel");
}
