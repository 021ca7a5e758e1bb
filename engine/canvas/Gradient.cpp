/*
 * Any node but a two-item list is read whole as a colour, once for each end.
 */
#include "engine/canvas/Gradient.h"

#include "engine/data/Codec.h"

namespace engine {

void ReadPlain(const Node& node, Gradient& gradient)
{
    const bool isPair = node.IsList() && node.items.size() == 2;
    ReadPlain(isPair ? node.items[0] : node, gradient.top);
    ReadPlain(isPair ? node.items[1] : node, gradient.bottom);
}

} // namespace engine
