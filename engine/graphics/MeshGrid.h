#pragma once

#include "engine/graphics/Bounds.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Mesh;

/// The running meshes by where they stand, so that those near a box can be found without going through all
/// of them. Each is filed by the middle of its bounds in a grid over the ground whose cells suit its size. A
/// mesh that moves is filed again when it is next asked about, so that only what moved has its pose worked
/// out.
class MeshGrid {
public:
    /// Where a mesh is filed. Each mesh keeps its own, so that filing takes no memory of its own.
    struct Entry {
        Mesh* previous = nullptr;
        Mesh* next = nullptr;
        std::uint32_t bucket = kUnfiled;
        std::uint32_t visit = 0;
        int level = 0;
        std::size_t movedPlace = kStill;
    };

    void Add(Mesh& mesh) { Moved(mesh); }
    void Remove(Mesh& mesh);
    void Moved(Mesh& mesh)
    {
        if (EntryOf(mesh).movedPlace == kStill)
            MarkMoved(mesh);
    }

    /// Gives every running mesh whose bounds may touch the box, each once, and surely every one that does.
    /// Their bounds are up to date.
    void Near(Vec3 low, Vec3 high, std::vector<Mesh*>& found);

private:
    static constexpr std::uint32_t kUnfiled = ~std::uint32_t{0};
    static constexpr std::size_t kStill = ~std::size_t{0};
    static constexpr int kBucketBits = 13;
    static constexpr std::uint32_t kBuckets = 1U << kBucketBits;
    static constexpr int kLevels = 16;
    static constexpr std::uint32_t kEverywhere = kBuckets; ///< For the huge and the lost, always looked at.

    static Entry& EntryOf(Mesh& mesh);
    static std::uint32_t BucketOf(int level, std::int64_t x, std::int64_t z);
    void MarkMoved(Mesh& mesh);
    void File(Mesh& mesh);
    void Unfile(Mesh& mesh);
    void Take(std::uint32_t bucket, std::vector<Mesh*>& found);
    void TakeAll(std::vector<Mesh*>& found);

    std::array<Mesh*, kBuckets + 1> heads{};
    std::array<int, kLevels> filedAtLevel{};
    std::vector<Mesh*> moved;
    std::uint32_t visits = 0;
};

} // namespace engine
