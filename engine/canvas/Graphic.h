#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

class Brush;

/// Anything coloured on a canvas. A subclass with a mesh of its own paints it with `Brush::Triangle`.
class Graphic : public Component {
public:
    Color color = kWhite;

    /// Keeps pointers from what lies beneath. Otherwise they pass through.
    bool blocksPointers = false;

    static void Describe(Fields<Graphic>& fields);

    /// Called for each picture of the screen, with the object's rectangle in its own space.
    virtual void Paint(Brush& brush, const Rect& rect) const = 0;

    /// Lets a blocking graphic have holes. `point` is in the object's own space and inside its rectangle.
    virtual bool Covers(Vec2 /*point*/) const { return true; }
};

} // namespace engine
