/*
 * Registers the screen's panel field and its operations by name, and picks the panel that they act
 * on.
 */
#include "ui/BaseUI.h"

#include "engine/data/Fields.h"

namespace Zorvik::UI {

void BaseUI::Describe(engine::Fields<BaseUI>& fields)
{
    fields.Optional("uiPanel", &BaseUI::uiPanel);
    fields.Operation("Show", &BaseUI::Show);
    fields.Operation("Hide", &BaseUI::Hide);
    fields.Operation("CloseUIElement", &BaseUI::CloseUIElement);
}

UIPanel& BaseUI::UiElement() const
{
    return uiPanel ? *uiPanel : *Object().Find<UIPanel>();
}

} // namespace Zorvik::UI
