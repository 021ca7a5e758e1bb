/*
 * Registers the coin balance and the card templates as named fields of their data assets.
 */
#include "game/flow/shop/ShopAssets.h"

#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"

void CoinData::Describe(engine::Fields<CoinData>& fields)
{
    fields.Optional("coinTotal", &CoinData::coinTotal);
}

void ShopData::Describe(engine::Fields<ShopData>& fields)
{
    fields.Optional("cardItem", &ShopData::cardItem);
}
