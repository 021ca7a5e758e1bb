#pragma once

#include "game/Packages.h"
#include "ui/BaseUI.h"

namespace engine {
class Button;
}

/// Holds play while the device has no network.
class WifiUi final : public BaseUI {
public:
    static void Describe(engine::Fields<WifiUi>& fields);

    void SetInfo();

    /// Does nothing until the device is on a local-area network.
    void Close();

    engine::Ref<engine::Button> btn_Refresh;
    bool isTrigger = false; ///< Open.

private:
    void OnFirstFrame() override;
};

/// Opens the no-connection screen as soon as the network is gone.
class WifiChecker final : public engine::Behaviour {
public:
    void CheckWifi();

private:
    void OnFrame() override { CheckWifi(); }
};
