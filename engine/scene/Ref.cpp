#include "engine/scene/Ref.h"

#include "engine/data/TypeInfo.h"

#include <deque>
#include <vector>

namespace engine {
namespace {

/// The generation counters that lifetimes watch. They outlast every engine, so that a reference kept in
/// a static reads as none in the next one.
struct Cells {
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> unused;
    int lastId = 0;
};

Cells& TheCells()
{
    static Cells cells;
    return cells;
}

} // namespace

Entity::Entity() : id(++TheCells().lastId)
{
    Cells& cells = TheCells();
    if (cells.unused.empty())
        cells.unused.push_back(&cells.all.emplace_back());
    life.cell = cells.unused.back();
    life.generation = *life.cell;
    cells.unused.pop_back();
}

Entity::~Entity()
{
    Retire();
}

void Entity::Retire()
{
    if (!life.IsAlive())
        return;
    ++*life.cell;
    TheCells().unused.push_back(life.cell);
}

EmptyRefError::EmptyRefError(const std::type_info& pointerType)
    : std::logic_error("an empty reference was used as " + TypeName(pointerType))
{
}

} // namespace engine
