#pragma once

#include "engine/math/Color.h"
#include "ui/UIElement.h"

namespace engine {
class UiImage;
}

namespace Zorvik::UI {

/// A full-screen veil that dims what lies beneath a panel.
class UIBackground final : public engine::Behaviour {
public:
    engine::Ref<UIElement> uiElement;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::UiImage> bgImg;

    static void Describe(engine::Fields<UIBackground>& fields);

    void SetInfo(int canvasSortingOrder);
    void SetInfo(int canvasSortingOrder, engine::Color backgroundColor);

    /// A hidden copy below `parent`, with this background's own look whatever it shows at the moment.
    UIBackground& CloneHidden(engine::SceneObject& parent);

private:
    void OnWake() override { RememberColor(); }
    void RememberColor();

    std::optional<engine::Color> defaultColor;
};

} // namespace Zorvik::UI
