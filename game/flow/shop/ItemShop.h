#pragma once

#include "engine/data/EnumNames.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class Texture;
} // namespace engine

/// One skin's card in the shop. Its state is kept in the settings.
class ItemShop final : public engine::Behaviour {
public:
    enum class ItemType : std::int32_t {
        none,    ///< Not offered.
        buy,     ///< For coins.
        reward,  ///< For an advertisement.
        equip,   ///< Owned and worn.
        unequip, ///< Owned.
    };

    friend constexpr engine::EnumNames<ItemType, 5> NamesOf(ItemType)
    {
        using enum ItemType;
        return {{{"none", none}, {"buy", buy}, {"reward", reward}, {"equip", equip}, {"unequip", unequip}}};
    }

    static void Describe(engine::Fields<ItemShop>& fields);

    void LoadItem();
    void SaveItem() const;
    void UpdateUI();

    void BuyItem();
    void ViewReward();
    void EquipItem();
    void UnequipItem();

    /// Takes off whatever else is worn.
    void CheckItem() const;

    int id = 0;
    ItemType itemType = ItemType::none;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Button> btnReward;
    engine::Ref<engine::Button> btnEquip;
    engine::Ref<engine::Button> btnUnequip;
    int coin = 0;
    engine::Ref<engine::Texture> materialTexture;

private:
    void OnFirstFrame() override;
    void GetOnClickButton();
    std::string Key() const;
};
