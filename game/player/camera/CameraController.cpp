/*
 * Adds up the touch field's drag into yaw and pitch and writes both to the camera root each frame.
 */
#include "game/player/camera/CameraController.h"

#include "engine/data/Fields.h"
#include "game/player/hud/TouchField.h"

#include <algorithm>

void CameraController::Describe(engine::Fields<CameraController>& fields)
{
    fields.Required("sensivity", &CameraController::sensivity);
    fields.Required("minX", &CameraController::minX);
    fields.Required("maxX", &CameraController::maxX);
    fields.Required("touchField", &CameraController::touchField);
    fields.Required("cameraRoot", &CameraController::cameraRoot);
    fields.Check("minX must not exceed maxX",
                 [](const CameraController& self) { return self.minX <= self.maxX; });
}

void CameraController::OnFrame()
{
    xInput += touchField->TouchDist.x * sensivity;
    // The stored pitch itself is clamped, so no excess builds up: at 55 with maxX 60, a step of
    // +10 gives 60, and -10 then gives 50 at once.
    yInput = std::clamp(yInput + touchField->TouchDist.y * sensivity, minX, maxX);
    cameraRoot->SetAngles({yInput, xInput, 0});
}
