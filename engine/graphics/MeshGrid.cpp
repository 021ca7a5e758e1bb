/*
 * Finds the meshes near a box by hashing grid cells into a fixed number of buckets, each a linked
 * list that runs through the meshes' own entries. Added and moved meshes wait in `moved` until
 * `Near` files them by their fresh bounds. `Near` then walks the cells round the box on each level
 * in use. The lists hold plain pointers, so a mesh must be removed before it is destroyed.
 */
#include "engine/graphics/MeshGrid.h"

#include "engine/graphics/Mesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kSmallestCell = 2; ///< Across, in metres; each level's cells are twice the last's.
constexpr float kFarthest = 1e6f;  ///< A middle further out than this is filed everywhere.

/// The cell of a coordinate, or of the edge of a box.
std::int64_t CellOf(float coordinate, float cell)
{
    // Rounds down rather than towards 0, so that -0.5 falls in cell -1 and not in cell 0 with 0.5.
    return static_cast<std::int64_t>(std::floor(coordinate / cell));
}

} // namespace

MeshGrid::Entry& MeshGrid::EntryOf(Mesh& mesh)
{
    return mesh.gridEntry;
}

void MeshGrid::Remove(Mesh& mesh)
{
    // Leaves `movedPlace` alone, which is still needed below.
    Unfile(mesh);
    Entry& entry = EntryOf(mesh);
    if (entry.movedPlace == kStill)
        return;
    // The last waiting mesh takes over the place. If it is this very mesh, these steps change
    // nothing that matters, as long as `kStill` is set after them.
    EntryOf(*moved.back()).movedPlace = entry.movedPlace;
    moved[entry.movedPlace] = moved.back();
    moved.pop_back();
    entry.movedPlace = kStill;
}

void MeshGrid::MarkMoved(Mesh& mesh)
{
    EntryOf(mesh).movedPlace = moved.size();
    moved.push_back(&mesh);
}

std::uint32_t MeshGrid::BucketOf(int level, std::int64_t x, std::int64_t z)
{
    std::uint64_t key = static_cast<std::uint64_t>(x) * 0x9e3779b97f4a7c15ULL;
    key ^= static_cast<std::uint64_t>(z) * 0xc2b2ae3d27d4eb4fULL + static_cast<std::uint64_t>(level);
    key ^= key >> 31;
    // The top 13 bits give a bucket from 0 to 8191. Different cells may share one, which only adds
    // meshes from elsewhere to the result.
    return static_cast<std::uint32_t>((key * 0xbf58476d1ce4e5b9ULL) >> (64 - kBucketBits));
}

void MeshGrid::File(Mesh& mesh)
{
    const Bounds& bounds = mesh.WorldBounds();
    Entry& entry = EntryOf(mesh);
    // Stays so for a mesh too wide for the last level, or one whose size or middle is not a
    // number.
    entry.bucket = kEverywhere;
    const float across = std::max(bounds.extents.x, bounds.extents.z);
    float cell = kSmallestCell;
    for (int level = 0; level < kLevels; ++level, cell *= 2) {
        // Takes the first level whose half cell holds the larger half size: 3 needs cells of 8, on
        // level 2, as 4 / 2 is too small. `Near` relies on this limit when it widens its box.
        if (!(across <= cell / 2))
            continue;
        if (std::abs(bounds.center.x) < kFarthest && std::abs(bounds.center.z) < kFarthest) {
            entry.bucket = BucketOf(level, CellOf(bounds.center.x, cell), CellOf(bounds.center.z, cell));
            entry.level = level;
            ++filedAtLevel[level];
        }
        break;
    }
    entry.previous = nullptr;
    entry.next = std::exchange(heads[entry.bucket], &mesh);
    if (entry.next)
        EntryOf(*entry.next).previous = &mesh;
}

void MeshGrid::Unfile(Mesh& mesh)
{
    Entry& entry = EntryOf(mesh);
    if (entry.bucket == kUnfiled)
        return;
    (entry.previous ? EntryOf(*entry.previous).next : heads[entry.bucket]) = entry.next;
    if (entry.next)
        EntryOf(*entry.next).previous = entry.previous;
    // Matches the count in `File`, which leaves out the meshes filed everywhere.
    if (entry.bucket != kEverywhere)
        --filedAtLevel[entry.level];
    // Clears the links and the bucket, but keeps the visit mark and the place in `moved`, which do
    // not depend on the filing.
    entry = {.visit = entry.visit, .movedPlace = entry.movedPlace};
}

void MeshGrid::Take(std::uint32_t bucket, std::vector<Mesh*>& found)
{
    for (Mesh* mesh = heads[bucket]; mesh; mesh = EntryOf(*mesh).next) {
        Entry& entry = EntryOf(*mesh);
        // Marks the mesh and tests the old mark in one step. A bucket can be walked twice in one
        // search, when two cells share it or `TakeAll` follows a partial walk, and this keeps each
        // mesh single.
        if (std::exchange(entry.visit, visits) != visits)
            found.push_back(mesh);
    }
}

void MeshGrid::Near(Vec3 low, Vec3 high, std::vector<Mesh*>& found)
{
    // Filing comes before the search, as a mesh waiting here may be in its old cell or in none.
    for (Mesh* mesh : moved) {
        EntryOf(*mesh).movedPlace = kStill;
        Unfile(*mesh);
        File(*mesh);
    }
    moved.clear();

    found.clear();
    ++visits;
    // Must be done here, since `TakeAll` does not cover this bucket.
    Take(kEverywhere, found);
    // A box with no place, or one so far out or so wide that its cells would not be counted, takes all.
    const float farthest = std::max({std::abs(low.x), std::abs(low.z), std::abs(high.x), std::abs(high.z)});
    if (!(farthest <= 4 * kFarthest))
        return TakeAll(found);
    float cell = kSmallestCell;
    for (int level = 0; level < kLevels; ++level, cell *= 2) {
        if (filedAtLevel[level] == 0)
            continue;
        // A mesh filed at this level reaches at most half a cell beyond the cell of its middle.
        const std::int64_t fromX = CellOf(low.x - cell / 2, cell);
        // On level 0, with cells of 2, a box from 0 to 3 is searched from cell -1 to cell 2.
        const std::int64_t toX = CellOf(high.x + cell / 2, cell);
        const std::int64_t fromZ = CellOf(low.z - cell / 2, cell);
        const std::int64_t toZ = CellOf(high.z + cell / 2, cell);
        // From 8192 cells on, going through each bucket once is no more work than looking up the
        // cells.
        if ((toX - fromX + 1) * (toZ - fromZ + 1) >= kBuckets)
            return TakeAll(found);
        for (std::int64_t x = fromX; x <= toX; ++x)
            for (std::int64_t z = fromZ; z <= toZ; ++z)
                Take(BucketOf(level, x, z), found);
    }
}

void MeshGrid::TakeAll(std::vector<Mesh*>& found)
{
    for (std::uint32_t bucket = 0; bucket < kBuckets; ++bucket)
        Take(bucket, found);
}

} // namespace engine
