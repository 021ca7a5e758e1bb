#pragma once

#include "engine/data/DataAsset.h"
#include "engine/data/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class Texture;

/// How a texture lies on a shape.
enum class Mapping {
    World,   ///< At its true size and in step with its neighbours. It slides over a thing that moves.
    Object,  ///< At its true size, from the shape's corner.
    Fit,     ///< Near its true size, a whole number of times along each edge.
    Stretch, ///< Once across each face.
};

constexpr EnumNames<Mapping, 4> NamesOf(Mapping)
{
    using enum Mapping;
    return {{{"world", World}, {"object", Object}, {"fit", Fit}, {"stretch", Stretch}}};
}

/// All that a material says about a surface.
struct Surface {
    Color color = kWhite; ///< Multiplies the texture. With alpha below 1 the surface is see-through.
    Ref<Texture> mainTexture;
    Mapping mapping = Mapping::Object;
    float tileSize = 2; ///< The length that one repeat of the texture covers.
    Vec2 textureOffset{0};
    float glow = 0; ///< At 1 the surface shows its own colour whatever the light.
    float gloss = 0;
    float shade = 0.15f;      ///< How much darker a shape is at its foot than at its top.
    Color underglow{0, 0, 0}; ///< Light added at a shape's foot, which fades away towards its top.
    bool isAdditive = false;
};

/// A surface that meshes share: a change shows on all of them.
class Material final : public DataAsset, public Surface {
public:
    static void Describe(Fields<Material>& fields);

    Material() = default;
    explicit Material(const Surface& surface) : Surface(surface) {}

    /// In repeats of the texture. The one texture property is "_MainTex"; any other throws.
    void SetTextureOffset(std::string_view property, Vec2 offset);
};

Tween TweenAlpha(Material& material, float to, float seconds);

} // namespace engine
