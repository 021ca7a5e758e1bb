#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
}

namespace tarnvault {

/// The three switches of the settings screen.
class UiSettingMusic final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<UiSettingMusic>& fields);

    void SetStatusMusic();
    void SetStatusSfx();

    /// Buzzes once when it comes back on, and governs nothing else.
    void SetStatusVibrate();

    engine::Ref<engine::Button> btnMussic;
    engine::Ref<engine::Button> btnSfx;
    engine::Ref<engine::Button> btnVibrate;
    engine::Ref<engine::SceneObject> onMusic;
    engine::Ref<engine::SceneObject> offMusic;
    engine::Ref<engine::SceneObject> onSfx;
    engine::Ref<engine::SceneObject> offSfx;
    engine::Ref<engine::SceneObject> onVibrate;
    engine::Ref<engine::SceneObject> offVibrate;
    bool isVibrate = false; ///< True while the switch shows "off".

private:
    void OnFirstFrame() override;
    void ShowSoundSwitches();
};

} // namespace tarnvault
