#include "engine/canvas/Graphic.h"

#include "engine/data/Fields.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& fields)
{
    fields.Optional("color", &Graphic::color);
    fields.Optional("blocksPointers", &Graphic::blocksPointers);
}

Tween TweenFade(Graphic& graphic, float alpha, float seconds)
{
    return TweenVector(
        graphic, [&graphic] { return Vec4(graphic.color.a); },
        [&graphic](Vec4 value) { graphic.color.a = value.x; }, Vec4(alpha), seconds);
}

} // namespace engine
