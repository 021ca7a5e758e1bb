/*
 * Opens a double door by sliding both halves to their configured places over the same time, while
 * a marker object is shown and two sounds play. Reset puts the halves back at once, without a
 * slide, and hides the marker.
 */
#include "game/world/sensors/ButtonDoorAuto.h"

#include "engine/data/Fields.h"
#include "game/flow/audio/AudioManager.h"

void ButtonDoorAuto::Describe(engine::Fields<ButtonDoorAuto>& fields)
{
    fields.Required("cua1", &ButtonDoorAuto::cua1);
    fields.Required("cua2", &ButtonDoorAuto::cua2);
    fields.Required("state", &ButtonDoorAuto::state);
    fields.Required("_v_c1", &ButtonDoorAuto::_v_c1);
    fields.Required("_v_c2", &ButtonDoorAuto::_v_c2);
    fields.Required("time", &ButtonDoorAuto::time);
}

void ButtonDoorAuto::OnFirstFrame()
{
    // These must be read while the door is still shut, because Reset takes them as the closed
    // places.
    v_o_c1 = cua1->LocalPosition();
    v_o_c2 = cua2->LocalPosition();
}

void ButtonDoorAuto::Process(Player& /*player*/)
{
    status = true;
    engine::TweenLocalPosition(*cua1, _v_c1, time);
    engine::TweenLocalPosition(*cua2, _v_c2, time);
    state->SetActive(true);
    AudioManager::Instance()->PlaySfx(SoundName::SfxClickButton);
    AudioManager::Instance()->PlaySfx(SoundName::SfxSlideGate);
}

void ButtonDoorAuto::Reset()
{
    status = false;
    state->SetActive(false);
    cua1->SetLocalPosition(v_o_c1);
    cua2->SetLocalPosition(v_o_c2);
}
