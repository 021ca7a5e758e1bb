#include "engine/canvas/ClearOfControls.h"

#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasStack.h"
#include "engine/graphics/Mesh.h"

#include <algorithm>

namespace engine {

void ClearOfControls::Describe(Fields<ClearOfControls>&) {}

void ClearOfControls::OnEnabled()
{
    The<CanvasStack>().Add(*this);
}

void ClearOfControls::OnDisabled()
{
    The<CanvasStack>().Remove(*this);
}

void ClearOfControls::OnFirstFrame()
{
    meshes = Object().FindAllBelow<Mesh>();
    std::ranges::copy_if(Object().FindAllBelow<Canvas>(), std::back_inserter(canvases),
                         [](const Ref<Canvas>& canvas) { return canvas->inWorld && !canvas->keepsInView; });
}

void ClearOfControls::OnLateFrame()
{
    // The drawing leaves each canvas what it last gave way by; words that are not drawn leave the board be.
    float shown = canvases.empty() ? clearance : 1;
    for (const Ref<Canvas>& canvas : canvases)
        if (canvas && canvas->IsRunning())
            shown = std::min(shown, canvas->clearance);
    for (const Ref<Mesh>& mesh : meshes)
        if (mesh)
            mesh->clearance = shown;
}

} // namespace engine
