/*
 * Stops play while the network is gone. WifiChecker polls every frame and opens the screen; the
 * refresh button calls Close, which checks the network again before it lets play go on.
 */
#include "game/flow/screens/WifiUi.h"

#include "engine/canvas/Button.h"
#include "engine/data/Fields.h"
#include "engine/device/Application.h"
#include "engine/device/Clock.h"
#include "game/flow/managers/UIManager.h"

void WifiUi::Describe(engine::Fields<WifiUi>& fields)
{
    fields.Base<BaseUI>();
    fields.Required("btn_Refresh", &WifiUi::btn_Refresh);
}

void WifiUi::OnFirstFrame()
{
    btn_Refresh->onClick.Add(*this, [this] { Close(); });
}

void WifiUi::SetInfo()
{
    if (std::exchange(isTrigger, true))
        return;
    Show();
    engine::Time().SetScale(0);
}

void WifiUi::Close()
{
    // Any answer other than LocalNetwork leaves the screen open and time stopped, so the button
    // can be tapped again.
    if (!isTrigger || engine::Device().Reachability() != engine::Reachability::LocalNetwork)
        return;
    UIManager::Instance()->ResumePlay(*this);
    isTrigger = false;
    Hide();
}

void WifiChecker::CheckWifi()
{
    WifiUi& screen = *UIManager::Instance()->WifiUi;
    // The visibility test keeps the check from calling SetInfo on every frame of an outage.
    if (engine::Device().Reachability() == engine::Reachability::None && !screen.IsVisible())
        screen.SetInfo();
}
