#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class UiImage;
}

/// The health bar that floats over the chef.
class BotHealth final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<BotHealth>& fields);

    /// Shows a full bar, which faces the camera from now on.
    void SetInfo();

    /// Moves the bar to that fraction, and hides it at 0 or less.
    void ChangeSlide(float value);

private:
    void OnLateFrame() override;

    engine::Ref<engine::UiImage> slide;
    engine::Ref<engine::SceneObject> canvas;
    engine::Ref<engine::SceneObject> cam;
};
