#pragma once

#include "game/Packages.h"
#include "ui/UIManagerSingleton.h"

class ButtonController;
class CanNotSkipPanel;
class CheckPointSkipUi;
class CheckPointUi;
class LoseUi;
class ReviveUi;
class SettingSoundUi;
class ShopUi;
class TouchField;
class WifiUi;
class WinUi;

/// The registry of the course's screens and its HUD. It also asks for the banner.
class UIManager final : public UIManagerSingleton<UIManager> {
public:
    static void Describe(engine::Fields<UIManager>& fields);

    engine::Ref<::LoseUi> LoseUi;
    engine::Ref<::CheckPointUi> CheckPointUi;
    engine::Ref<::ReviveUi> ReviveUi;
    engine::Ref<::SettingSoundUi> SettingSoundUi;
    engine::Ref<::CheckPointSkipUi> CheckPointSkipUi;
    engine::Ref<::CanNotSkipPanel> CanNotSkipPanel;
    engine::Ref<::ShopUi> ShopUi;
    engine::Ref<::WinUi> WinUi;
    engine::Ref<::WifiUi> WifiUi;
    engine::Ref<::ButtonController> ButtonController;
    engine::Ref<::TouchField> TouchField;

    /// Lets play go on as `closing` shuts, unless another screen that holds play is still open.
    void ResumePlay(const BaseUI& closing) const;

private:
    void OnFirstFrame() override;
};
