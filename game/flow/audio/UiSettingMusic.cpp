/*
 * Connects three buttons to music, effects and vibration, and shows each setting by swapping two
 * icons. The sound settings are not stored here: after each toggle they are read back from the
 * AudioManager. Vibration is a flag of this component.
 */
#include "game/flow/audio/UiSettingMusic.h"

#include "engine/canvas/Button.h"
#include "engine/data/Fields.h"
#include "engine/device/Application.h"
#include "game/flow/audio/AudioManager.h"

namespace tarnvault {
namespace {

// Sets both icons together, so exactly one of the pair is active.
void ShowSwitch(engine::SceneObject& onIcon, engine::SceneObject& offIcon, bool isOn)
{
    onIcon.SetActive(isOn);
    offIcon.SetActive(!isOn);
}

} // namespace

void UiSettingMusic::Describe(engine::Fields<UiSettingMusic>& fields)
{
    fields.Required("btnMussic", &UiSettingMusic::btnMussic);
    fields.Required("btnSfx", &UiSettingMusic::btnSfx);
    fields.Required("btnVibrate", &UiSettingMusic::btnVibrate);
    fields.Required("onMusic", &UiSettingMusic::onMusic);
    fields.Required("offMusic", &UiSettingMusic::offMusic);
    fields.Required("onSfx", &UiSettingMusic::onSfx);
    fields.Required("offSfx", &UiSettingMusic::offSfx);
    fields.Required("onVibrate", &UiSettingMusic::onVibrate);
    fields.Required("offVibrate", &UiSettingMusic::offVibrate);
    fields.Optional("isVibrate", &UiSettingMusic::isVibrate);
}

void UiSettingMusic::OnFirstFrame()
{
    btnMussic->onClick.Add(*this, [this] { SetStatusMusic(); });
    btnSfx->onClick.Add(*this, [this] { SetStatusSfx(); });
    btnVibrate->onClick.Add(*this, [this] { SetStatusVibrate(); });

    // The audio manager outlives this screen, so a second play-through may start muted.
    ShowSoundSwitches();
}

void UiSettingMusic::SetStatusMusic()
{
    PlayClick();
    AudioManager::Instance()->ToggleMusic();
    ShowSoundSwitches();
}

void UiSettingMusic::SetStatusSfx()
{
    // The click is requested before the toggle, while the effects still have their old setting.
    PlayClick();
    AudioManager::Instance()->ToggleSfx();
    ShowSoundSwitches();
}

void UiSettingMusic::SetStatusVibrate()
{
    PlayClick();
    // A true flag goes with the off icon: a press then buzzes the device, sets the flag to false
    // and shows the on icon. The next press does the reverse without a buzz.
    if (isVibrate)
        engine::Device().Vibrate();
    isVibrate = !isVibrate;
    ShowSwitch(*onVibrate, *offVibrate, !isVibrate);
}

void UiSettingMusic::ShowSoundSwitches()
{
    ShowSwitch(*onMusic, *offMusic, AudioManager::Instance()->IsMusicOn());
    ShowSwitch(*onSfx, *offSfx, AudioManager::Instance()->IsSfxOn());
}

} // namespace tarnvault
