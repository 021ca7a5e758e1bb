/*
 * Puts textures on the character's material. CheckItemShopEquip restores the skin from the cards'
 * states at the start, and Wear changes it when a card is put on or taken off.
 */
#include "game/flow/shop/ItemShopController.h"

#include "engine/data/Fields.h"
#include "engine/device/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "game/flow/shop/ItemShop.h"

void ItemShopController::Describe(engine::Fields<ItemShopController>& fields)
{
    fields.Optional("itemShop", &ItemShopController::itemShop);
    fields.Required("defaultTexture", &ItemShopController::defaultTexture);
    fields.Required("material", &ItemShopController::material);
}

// Each card calls this after loading its own state, so a later call corrects an earlier one that
// ran before the worn card had loaded. The first worn card in the list wins; an empty list leaves
// the material alone.
void ItemShopController::CheckItemShopEquip()
{
    for (const auto& item : itemShop) {
        if (item->itemType == ItemShop::ItemType::equip) {
            engine::LogInfo("Equip Item: {}", item->id);
            material->mainTexture = item->materialTexture;
            return;
        }
        material->mainTexture = defaultTexture;
    }
}

void ItemShopController::Wear(engine::Ref<engine::Texture> texture)
{
    material->mainTexture = texture;
    currentTexture = texture;
}
