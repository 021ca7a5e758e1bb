/*
 * Shows the balance in a label that is filled on the first frame and again on each UpdateCoin
 * call.
 */
#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

/// Shows the coin balance.
class CoinUi final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CoinUi>& fields);

    void UpdateCoin();

    engine::Ref<engine::Text> txtCoin;

private:
    void OnFirstFrame() override { UpdateCoin(); }
};
