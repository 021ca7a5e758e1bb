/*
 * Opens the skin shop with time stopped and resumes play on closing, with isTrigger making each
 * opening and closing count once.
 */
#include "game/flow/shop/ShopUi.h"

#include "engine/canvas/Button.h"
#include "engine/data/Fields.h"
#include "engine/device/Clock.h"
#include "game/flow/managers/UIManager.h"

void ShopUi::Describe(engine::Fields<ShopUi>& fields)
{
    fields.Base<BaseUI>();
    fields.Required("btnClose", &ShopUi::btnClose);
}

void ShopUi::OnFirstFrame()
{
    btnClose->onClick.Add(*this, [this] { Close(); });
}

void ShopUi::SetInfo()
{
    if (std::exchange(isTrigger, true))
        return;
    Show();
    engine::Time().SetScale(0);
}

void ShopUi::Close()
{
    // Without this check a second tap would call ResumePlay again for a closed shop.
    if (!isTrigger)
        return;
    UIManager::Instance()->ResumePlay(*this);
    isTrigger = false;
    Hide();
}
