/*
 * Enters canvases in the shared `CanvasStack` while they are enabled, and finds their sorting
 * order by asking outwards through the canvases above.
 */
#include "engine/canvas/Canvas.h"

#include "engine/Engine.h"
#include "engine/canvas/CanvasStack.h"
#include "engine/canvas/PointerRouter.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Canvas::Describe(Fields<Canvas>& fields)
{
    fields.Optional("sortingOrder", &Canvas::sortingOrder);
    fields.Optional("inWorld", &Canvas::inWorld);
    fields.Optional("keepsInView", &Canvas::keepsInView);
    fields.Optional("isOverlay", &Canvas::isOverlay);
}

int Canvas::SortingOrder() const
{
    // A set order of 0 counts too; only an unset one defers to the outer canvas, which may defer
    // in turn.
    if (sortingOrder)
        return *sortingOrder;
    const Ref<Canvas> outer = Outer();
    return outer ? outer->SortingOrder() : 0;
}

Ref<Canvas> Canvas::Outer() const
{
    // The search starts at the parent, so that a canvas does not find itself.
    const Ref<SceneObject> parent = Object().Parent();
    return parent ? parent->FindAbove<Canvas>() : Ref<Canvas>();
}

void Canvas::OnEnabled()
{
    The<CanvasStack>().Add(*this);

    // The first canvas brings the router to life.
    The<PointerRouter>();
}

void Canvas::OnDisabled()
{
    The<CanvasStack>().Remove(*this);
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields)
{
    fields.Optional("alpha", &CanvasGroup::alpha);
}

} // namespace engine
