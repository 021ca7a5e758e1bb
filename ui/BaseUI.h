#pragma once

#include "ui/UIPanel.h"

namespace Zorvik::UI {

/// A screen: it shows and hides the panel on its own object.
class BaseUI : public engine::Behaviour {
public:
    static void Describe(engine::Fields<BaseUI>& fields);

    /// The panel that the data names, or else the one on this object.
    UIPanel& UiElement() const;

    void Show() { UiElement().Show(false); }
    void Hide() { UiElement().Hide(false); }
    void CloseUIElement() { Hide(); }
    bool IsVisible() const { return UiElement().isVisible; }

    virtual void OnInAnimationStart() {}
    virtual void OnInAnimationFinish() {}
    virtual void OnOutAnimationStart() {}
    virtual void OnOutAnimationFinish() {}

private:
    engine::Ref<UIPanel> uiPanel;
};

} // namespace Zorvik::UI
