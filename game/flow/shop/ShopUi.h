/*
 * Declares the shop screen, whose close button is wired on the first frame and whose flag pairs
 * SetInfo with Close.
 */
#pragma once

#include "game/Packages.h"
#include "ui/BaseUI.h"

namespace engine {
class Button;
}

/// The skin shop, with play paused.
class ShopUi final : public BaseUI {
public:
    static void Describe(engine::Fields<ShopUi>& fields);

    void SetInfo();
    void Close();

    engine::Ref<engine::Button> btnClose;
    bool isTrigger = false; ///< Open.

private:
    void OnFirstFrame() override;
};
