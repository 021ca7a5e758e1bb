#pragma once

#include "engine/math/Color.h"
#include "ui/UIElement.h"

namespace Zorvik::UI {

/// An element that lays a dimming background just beneath itself while it is shown.
class UIPanel : public UIElement {
public:
    bool useBackground = true;
    bool newColorBackground = false;
    engine::Color backgroundColor = engine::kBlack;
    engine::Ref<UIBackground> bg;
    bool startHidden = false;
    bool animateAtStart = false;

    static void Describe(engine::Fields<UIPanel>& fields);

    using UIElement::Hide;
    void Show(bool instantAction) override;
    void Hide(bool instantAction, bool shouldDisable) override;

protected:
    void SetupElement() override;

private:
    void ShowBackground(bool instantAction);
    void HideBackground(bool instantAction);
    bool HasManager();
};

} // namespace Zorvik::UI
