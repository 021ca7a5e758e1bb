/*
 * Runs one shop card through its states: buying or a watched advertisement leads to worn, and from
 * then on the card switches between worn and owned. Each change is shown on the buttons and
 * written to the settings under the card's own key. Cards reach each other and the skin's material
 * through the shared ItemShopController, so that putting one on takes the others off.
 */
#include "game/flow/shop/ItemShop.h"

#include "engine/canvas/Button.h"
#include "engine/data/Fields.h"
#include "engine/device/SettingsStore.h"
#include "engine/graphics/Texture.h"
#include "game/flow/Constants.h"
#include "game/flow/managers/GameManager.h"
#include "game/flow/managers/RfHolder.h"
#include "game/flow/shop/CoinUi.h"
#include "game/flow/shop/ItemShopController.h"
#include "game/flow/shop/ShopAssets.h"
#include "services/ads/AdManager.h"

#include <fmt/core.h>

namespace {

ItemShopController& Controller()
{
    return *RfHolder::Instance()->itemShopController;
}

} // namespace

void ItemShop::Describe(engine::Fields<ItemShop>& fields)
{
    fields.Required("id", &ItemShop::id);
    fields.Optional("itemType", &ItemShop::itemType);
    fields.Required("btnBuy", &ItemShop::btnBuy);
    fields.Required("btnReward", &ItemShop::btnReward);
    fields.Required("btnEquip", &ItemShop::btnEquip);
    fields.Required("btnUnequip", &ItemShop::btnUnequip);
    fields.Optional("coin", &ItemShop::coin);
    fields.Required("materialTexture", &ItemShop::materialTexture);
}

void ItemShop::OnFirstFrame()
{
    // The saved state must be in place before the controller looks for the worn card.
    LoadItem();
    Controller().CheckItemShopEquip();
    GetOnClickButton();
    UpdateUI();
}

void ItemShop::GetOnClickButton()
{
    btnBuy->onClick.Add(*this, [this] { BuyItem(); });
    btnReward->onClick.Add(*this, [this] { ViewReward(); });
    btnEquip->onClick.Add(*this, [this] { EquipItem(); });
    btnUnequip->onClick.Add(*this, [this] { UnequipItem(); });
}

std::string ItemShop::Key() const
{
    // The id must differ for each card, or two cards would share one saved state; id 3 gives a key
    // that ends in "_3".
    return fmt::format("{}_{}", Constants::Save_type, id);
}

void ItemShop::LoadItem()
{
    const auto& settings = engine::Settings();
    // Without a saved entry the card keeps the itemType it was set up with.
    if (!settings.Has(Key()))
        return;
    itemType = static_cast<ItemType>(settings.GetInt(Key(), 0));
    UpdateUI();
}

void ItemShop::SaveItem() const
{
    engine::Settings().SetInt(Key(), static_cast<int>(itemType));
}

void ItemShop::UpdateUI()
{
    // A stored number that matches no state leaves the buttons as they are. The state none does
    // have a name, so it passes and hides all four.
    if (engine::NameOf(itemType).empty())
        return;
    btnBuy->Object().SetActive(itemType == ItemType::buy);
    btnReward->Object().SetActive(itemType == ItemType::reward);
    // The button shows the action, not the state: an owned card offers equip, a worn one unequip.
    btnEquip->Object().SetActive(itemType == ItemType::unequip);
    btnUnequip->Object().SetActive(itemType == ItemType::equip);
}

void ItemShop::BuyItem()
{
    // A reference, so the subtraction below changes the shared balance itself. With 120 coins, a
    // price of 100 leaves 20; a balance equal to the price is enough.
    int& balance = GameManager::Instance()->coinData->coinTotal;
    if (balance < coin)
        return;
    balance -= coin;
    RfHolder::Instance()->coinUi->UpdateCoin();
    itemType = ItemType::unequip;
    UpdateUI();
    SaveItem();
    EquipItem();
}

void ItemShop::ViewReward()
{
    // Only the reward callback equips. The saved state is then equip, so the card asks for no
    // second advertisement.
    AdManager::Instance()->ShowRewardedVideo({*this, [this] { EquipItem(); }}, {}, "get_Character");
}

void ItemShop::EquipItem()
{
    // Must come before Wear: taking off another card puts the default texture on, which would
    // otherwise replace this card's.
    CheckItem();
    itemType = ItemType::equip;
    UpdateUI();
    Controller().Wear(materialTexture);
    SaveItem();
}

void ItemShop::UnequipItem()
{
    itemType = ItemType::unequip;
    UpdateUI();
    Controller().Wear(Controller().defaultTexture);
    SaveItem();
}

void ItemShop::CheckItem() const
{
    // Skips this card, so equipping one that is already worn does not take it off first.
    for (const auto& other : Controller().itemShop)
        if (other.Get() != this && other->itemType == ItemType::equip)
            other->UnequipItem();
}
