#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

namespace engine {
class Material;
class Texture;
} // namespace engine

class ItemShop;

/// Knows every card of the shop and dresses the character.
class ItemShopController final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ItemShopController>& fields);

    /// Puts the texture of the item that is worn, or else the default one, on the skin.
    void CheckItemShopEquip();

    void Wear(engine::Ref<engine::Texture> texture);

    std::vector<engine::Ref<ItemShop>> itemShop;
    engine::Ref<engine::Texture> defaultTexture;
    engine::Ref<engine::Texture> currentTexture; ///< The last that an item put on.
    engine::Ref<engine::Material> material;      ///< The character's skin.
};
