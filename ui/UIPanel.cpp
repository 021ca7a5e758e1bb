/*
 * Ties a panel's visibility to a dimming background borrowed from the manager's pool. Showing
 * takes one and puts it one sorting order beneath the panel's canvas, and hiding gives it back.
 * `bg` marks the loan, so repeated calls neither take a second background nor return one twice.
 */
#include "ui/UIPanel.h"

#include "engine/canvas/Canvas.h"
#include "engine/data/Fields.h"
#include "engine/device/Log.h"
#include "ui/UIBackground.h"

namespace Zorvik::UI {

void UIPanel::Describe(engine::Fields<UIPanel>& fields)
{
    fields.Base<UIElement>();
    fields.Optional("useBackground", &UIPanel::useBackground);
    fields.Optional("newColorBackground", &UIPanel::newColorBackground);
    fields.Optional("backgroundColor", &UIPanel::backgroundColor);
    fields.Optional("startHidden", &UIPanel::startHidden);
    fields.Optional("animateAtStart", &UIPanel::animateAtStart);
}

void UIPanel::SetupElement()
{
    UIElement::SetupElement();
    if (animateAtStart) {
        Hide(true);

        // Not a routine: with `disableWhenHidden` the hide would stop it by deactivating the object.
        After(inAnimations.StartDelay(), [this] { ShowUiElement(false); });
    } else if (startHidden) {
        Hide(true);
    } else {
        // `isVisible` defaults to true, so `Show` would skip the background; it is laid directly
        // instead.
        ShowBackground(true);
    }
}

void UIPanel::Show(bool instantAction)
{
    if (!isVisible)
        ShowBackground(instantAction);
    UIElement::Show(instantAction);
}

void UIPanel::Hide(bool instantAction, bool shouldDisable)
{
    if (isVisible)
        HideBackground(instantAction);
    UIElement::Hide(instantAction, shouldDisable);
}

void UIPanel::ShowBackground(bool instantAction)
{
    if (!useBackground || bg || !HasManager())
        return;
    bg = UIManager->GetBackgroundPanel();
    // Empty when the manager made no pool, for instance with `isUseBackground` off.
    if (!bg)
        return;

    // A canvas at order 10 gets its background at 9.
    const int justBeneath = Canvas().SortingOrder() - 1;
    if (newColorBackground)
        bg->SetInfo(justBeneath, backgroundColor);
    else
        bg->SetInfo(justBeneath);
    bg->uiElement->Show(instantAction);
}

void UIPanel::HideBackground(bool instantAction)
{
    if (!useBackground || !bg || !HasManager())
        return;
    UIManager->HideBackgroundPanel(*bg, instantAction);
    // The pool may now lend it to another panel, and a kept reference would make the next
    // `ShowBackground` return early.
    bg = {};
}

bool UIPanel::HasManager()
{
    Prepare();
    if (!UIManager)
        engine::LogError("Cannot find UiManager");
    return static_cast<bool>(UIManager);
}

} // namespace Zorvik::UI
