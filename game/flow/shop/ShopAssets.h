#pragma once

#include "engine/data/DataAsset.h"

#include <vector>

namespace engine {
class SceneObject;
}

/// The coin balance. It is never stored: every launch starts from the asset's value.
class CoinData final : public engine::DataAsset {
public:
    static void Describe(engine::Fields<CoinData>& fields);

    int coinTotal = 0;
};

/// The templates of the shop's cards.
class ShopData final : public engine::DataAsset {
public:
    static void Describe(engine::Fields<ShopData>& fields);

    std::vector<engine::Ref<engine::SceneObject>> cardItem;
};
