#include "host/scene/Queue.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace host {
namespace {

constexpr std::size_t kUsualMost = 2048;

// Band b reaches out to (b / 2)² metres: a quarter of a metre wide at the eye, seven metres at 50 m.
constexpr float kBandsPerRootMetre = 2;
constexpr std::uint64_t kLastBand = 15;

std::uint64_t BandOf(float distance)
{
    return std::min(kLastBand, static_cast<std::uint64_t>(std::sqrt(distance) * kBandsPerRootMetre));
}

} // namespace

Queue::Queue(Order order) : order(order)
{
    entries.reserve(kUsualMost);
    added.reserve(kUsualMost);
    arranged.reserve(kUsualMost);
    batches.reserve(kUsualMost);
}

void Queue::Add(Style style, float distance, const Instance& instance, bool hidesMuch)
{
    // The bits of a float that is not negative sort as the number does.
    distance = std::max(distance, 0.0f);
    std::uint64_t key = std::bit_cast<std::uint32_t>(distance);
    if (order == Order::FarFirst) {
        key = ~key;
    } else {
        // Without a GPU a hidden pixel that was drawn first cost as much as one that is seen, while each
        // change of style costs a call. So near bands are narrow, and the large things in them go first.
        key |= BandOf(distance) << 60;
        if (!hidesMuch)
            key |= std::uint64_t{1} << 59 | std::uint64_t{style.texture & 0x7fff} << 44 |
                   static_cast<std::uint64_t>(style.shading) << 40 | std::uint64_t{style.model} << 32;
    }
    entries.push_back({key, static_cast<std::uint32_t>(added.size()), style});
    added.push_back(instance);
}

void Queue::Arrange()
{
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(entry.key, entry.index); });
    arranged.clear();
    batches.clear();
    for (const Entry& entry : entries) {
        if (batches.empty() || batches.back().style != entry.style)
            batches.push_back({entry.style, arranged.size(), 0});
        ++batches.back().count;
        arranged.push_back(added[entry.index]);
    }
    entries.clear();
    added.clear();
}

} // namespace host
