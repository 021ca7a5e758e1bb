#pragma once

#include "engine/graphics/Bounds.h"
#include "engine/graphics/Roster.h"

#include <cstddef>
#include <vector>

namespace engine {

class Mesh;

/// The running meshes, in no order, like a `Roster`, with a copy of each one's bounds in the world kept side
/// by side. Whatever looks over all of them for the few it needs can tell most of them apart by those alone,
/// without reaching into every mesh, which would take a trip to memory for each.
class MeshRoster {
public:
    void Add(Mesh& member);
    void Remove(Mesh& member);

    /// The member has moved, so its copy is out of date.
    void Moved(const Mesh& member);

    auto begin() const { return members.begin(); }
    auto end() const { return members.end(); }
    std::size_t size() const { return members.size(); }
    Mesh& operator[](std::size_t place) const { return members[place]; }

    /// Those of `Mesh::WorldBounds` for the member at `place`.
    const Bounds& BoundsAt(std::size_t place) const
    {
        Seen& seen = bounds[place];
        if (seen.isStale)
            seen = {Refreshed(place), false};
        return seen.bounds;
    }

private:
    struct Seen {
        Bounds bounds;
        bool isStale = true;
    };

    const Bounds& Refreshed(std::size_t place) const;

    Roster<Mesh> members;
    mutable std::vector<Seen> bounds; ///< In the members' places.
};

} // namespace engine
