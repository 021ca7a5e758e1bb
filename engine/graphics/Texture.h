#pragma once

#include "engine/data/DataAsset.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Pattern.h"

#include <optional>

namespace engine {

/// A square picture that repeats without a seam, painted from a recipe.
class Texture final : public DataAsset {
public:
    static void Describe(Fields<Texture>& fields);

    Texture();

    Image Paint() const;

    /// Whether any of its colours lets light through.
    bool HasHoles() const { return color.a < 1 || accent.a < 1; }

    Pattern pattern = Pattern::Plaster;
    Color color = kWhite;
    Color accent{0.6f, 0.6f, 0.6f, 1}; ///< Joints, cracks, the second stripe.
    Vec2 count{4, 4};                  ///< Whole cells across and up.
    std::optional<float> width;        ///< Of the accent, as a part of a cell. Each pattern has its own.
    float variation = 1;               ///< How much cells differ in tone and how mottled they are.
    float relief = 1;
    int seed = 0;
    int resolution = 256;
};

} // namespace engine
