/*
 * Lets data set a graphic's colour and pointer blocking, both of them optional.
 */
#include "engine/canvas/Graphic.h"

#include "engine/data/Fields.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& fields)
{
    fields.Optional("color", &Graphic::color);
    fields.Optional("blocksPointers", &Graphic::blocksPointers);
}

} // namespace engine
