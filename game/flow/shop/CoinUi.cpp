/*
 * Writes the coin total from GameManager's coin data into a text label.
 */
#include "game/flow/shop/CoinUi.h"

#include "engine/canvas/Text.h"
#include "engine/data/Fields.h"
#include "game/flow/managers/GameManager.h"
#include "game/flow/shop/ShopAssets.h"

void CoinUi::Describe(engine::Fields<CoinUi>& fields)
{
    fields.Required("txtCoin", &CoinUi::txtCoin);
}

// Nothing watches the balance, so whoever changes coinTotal must call this afterwards.
void CoinUi::UpdateCoin()
{
    txtCoin->SetText(std::to_string(GameManager::Instance()->coinData->coinTotal));
}
