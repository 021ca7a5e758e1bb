#include "host/scene/Queue.h"

#include <algorithm>
#include <bit>

namespace host {
namespace {

constexpr std::size_t kUsualMost = 2048;
constexpr float kNearBand = 14;
constexpr float kMiddleBand = 35;

} // namespace

Queue::Queue(Order order) : order(order)
{
    entries.reserve(kUsualMost);
    added.reserve(kUsualMost);
    arranged.reserve(kUsualMost);
    batches.reserve(kUsualMost);
}

void Queue::Add(Style style, float distance, const Instance& instance)
{
    // The bits of a float that is not negative sort as the number does.
    std::uint64_t key = std::bit_cast<std::uint32_t>(distance);
    if (order == Order::FarFirst) {
        key = ~key;
    } else {
        const std::uint64_t band = (distance > kNearBand ? 1 : 0) + (distance > kMiddleBand ? 1 : 0);
        key |= band << 60 | std::uint64_t{style.texture & 0xffff} << 44 |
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
