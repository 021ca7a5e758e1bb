/*
 * Describes a material's fields for loading, and changes its texture offset and its alpha from
 * code. Both changes are made on the material itself, so they show on whatever shares it.
 */
#include "engine/graphics/Material.h"

#include "engine/data/Fields.h"
#include "engine/graphics/Texture.h"

#include <fmt/core.h>

namespace engine {

void Material::Describe(Fields<Material>& fields)
{
    fields.Optional("color", &Material::color);
    fields.Optional("mainTexture", &Material::mainTexture);
    fields.Optional("mapping", &Material::mapping);
    fields.Optional("tileSize", &Material::tileSize);
    fields.Optional("textureOffset", &Material::textureOffset);
    fields.Optional("glow", &Material::glow);
    fields.Optional("gloss", &Material::gloss);
    fields.Optional("shade", &Material::shade);
    fields.Optional("underglow", &Material::underglow);
    fields.Optional("isAdditive", &Material::isAdditive);
    fields.Check("tileSize must be above 0", [](const Material& material) { return material.tileSize > 0; });
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset)
{
    // The name is checked before anything is written, so a refused call leaves the offset as it
    // was.
    if (property != "_MainTex")
        throw std::invalid_argument(fmt::format("a material has no texture property '{}'", property));
    textureOffset = offset;
}

Tween TweenAlpha(Material& material, float to, float seconds)
{
    // The alpha travels in the x of a vector whose other parts stay 0. Only `color.a` is written
    // back, so the colour may be changed while the fade runs. Both functions hold the material by
    // reference.
    return TweenVector(
        material, [&material] { return Vec4(material.color.a, 0, 0, 0); },
        [&material](Vec4 value) { material.color.a = value.x; }, Vec4(to, 0, 0, 0), seconds);
}

} // namespace engine
