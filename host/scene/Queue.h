#pragma once

#include "host/scene/Solid.h"

#include <span>

namespace host {

/// How much work a pixel takes. Each does what the one before it does, and more.
enum class Shading : std::uint8_t { DepthOnly, PerVertex, Shadowed, Glossy, Lamplit };

inline constexpr std::size_t kShadingCount = static_cast<std::size_t>(Shading::Lamplit) + 1;

/// What instances must share to be drawn in one call.
struct Style {
    Shading shading = Shading::DepthOnly;
    unsigned texture = 0; ///< OpenGL's name for it, or 0.
    unsigned model = 0;

    bool operator==(const Style&) const = default;
};

/// The instances of one pass, put in the order that draws them best and cut into batches.
class Queue {
public:
    enum class Order {
        NearFirst, ///< Roughly: like styles are kept together within bands of distance, narrow near the eye.
        FarFirst,
    };

    struct Batch {
        Style style;
        std::size_t first;
        std::size_t count;
    };

    explicit Queue(Order order);

    /// Near first, something that hides much of the picture goes before the rest of its band, strictly by
    /// distance, so that less behind it is shaded.
    void Add(Style style, float distance, const Instance& instance, bool hidesMuch = false);

    /// Takes all that has been added since the last call.
    void Arrange();

    /// Both as of the last `Arrange`.
    std::span<const Instance> Instances() const { return arranged; }
    std::span<const Batch> Batches() const { return batches; }

private:
    struct Entry {
        std::uint64_t key;
        std::uint32_t index;
        Style style;
    };

    Order order;
    std::vector<Entry> entries;
    std::vector<Instance> added;
    std::vector<Instance> arranged;
    std::vector<Batch> batches;
};

} // namespace host
