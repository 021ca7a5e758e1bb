/*
 * Gives the course's screens one place to find each other and decides when time may run again.
 * Screens that pause play set the time scale to 0 themselves as they open, and call ResumePlay as
 * they close. The scale returns to 1 only when no other pausing screen is visible, so overlapping
 * screens can close in any order.
 */
#include "game/flow/managers/UIManager.h"

#include "engine/data/Fields.h"
#include "engine/device/Clock.h"
#include "game/flow/screens/CanNotSkipPanel.h"
#include "game/flow/screens/CheckPointSkipUi.h"
#include "game/flow/screens/CheckPointUi.h"
#include "game/flow/screens/LoseUi.h"
#include "game/flow/screens/ReviveUi.h"
#include "game/flow/screens/SettingSoundUi.h"
#include "game/flow/screens/WifiUi.h"
#include "game/flow/screens/WinUi.h"
#include "game/flow/shop/ShopUi.h"
#include "game/player/hud/ButtonController.h"
#include "game/player/hud/TouchField.h"
#include "services/ads/AdManager.h"

#include <algorithm>
#include <array>

void UIManager::Describe(engine::Fields<UIManager>& fields)
{
    fields.Base<UIManagerSingleton>();
    fields.Required("LoseUi", &UIManager::LoseUi);
    fields.Required("CheckPointUi", &UIManager::CheckPointUi);
    fields.Required("ReviveUi", &UIManager::ReviveUi);
    fields.Required("SettingSoundUi", &UIManager::SettingSoundUi);
    fields.Required("CheckPointSkipUi", &UIManager::CheckPointSkipUi);
    fields.Required("CanNotSkipPanel", &UIManager::CanNotSkipPanel);
    fields.Required("ShopUi", &UIManager::ShopUi);
    fields.Required("WinUi", &UIManager::WinUi);
    fields.Required("WifiUi", &UIManager::WifiUi);
    fields.Required("ButtonController", &UIManager::ButtonController);
    fields.Required("TouchField", &UIManager::TouchField);
}

void UIManager::OnFirstFrame()
{
    AdManager::Instance()->ShowBanner();
}

void UIManager::ResumePlay(const BaseUI& closing) const
{
    // A new screen that pauses play has to be listed here, or closing another one would restart
    // time beneath it. CanNotSkipPanel is left out because it does not pause.
    const std::array<const BaseUI*, 8> holdingPlay{
        LoseUi.Get(),           CheckPointUi.Get(), ReviveUi.Get(), SettingSoundUi.Get(),
        CheckPointSkipUi.Get(), ShopUi.Get(),       WinUi.Get(),    WifiUi.Get()};
    // Callers ask before they hide, so the closing screen is still visible and must not count as
    // holding play.
    const bool isHeld = std::ranges::any_of(holdingPlay, [&closing](const BaseUI* screen) {
        return screen && screen != &closing && screen->IsVisible();
    });
    if (!isHeld)
        engine::Time().SetScale(1);
}
