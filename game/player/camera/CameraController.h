#pragma once

#include "engine/scene/Behaviour.h"

class TouchField;

/// The simplest rig: turns one object with the drag, whatever the camera type.
class CameraController final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CameraController>& fields);

    float sensivity = 0; ///< Degrees a pixel.
    float minX = 0;
    float maxX = 0;
    engine::Ref<TouchField> touchField;
    engine::Ref<engine::SceneObject> cameraRoot;
    float xInput = 0; ///< Yaw.
    float yInput = 0; ///< Pitch.

private:
    void OnFrame() override;
};

/// A marker; it does nothing.
class CameraTouch final : public engine::Behaviour {};
