#pragma once

#include <cstdint>

namespace engine {

inline constexpr int kLayerCount = 32;

/// A set of layers, one bit each. In data it is a list of layer names.
struct LayerMask {
    std::uint32_t bits = 0;

    constexpr bool Has(int layer) const { return (bits >> layer & 1U) != 0; }
    bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask kAllLayers{~0U};

} // namespace engine
