/*
 * Polls two sensors in `OnFrame` and slides the door's halves apart once both have fired. `status`
 * makes this a single event until `Reset`, which puts the halves back where the first frame found
 * them.
 */
#include "game/world/sensors/Door_scifi.h"

#include "engine/data/Fields.h"
#include "game/flow/audio/AudioManager.h"

namespace {

constexpr float kOpenLocalX = 0.1f;
constexpr float kSlideSeconds = 2;

} // namespace

void Door_scifi::Describe(engine::Fields<Door_scifi>& fields)
{
    fields.Required("_sensor1", &Door_scifi::_sensor1);
    fields.Required("_sensor2", &Door_scifi::_sensor2);
    fields.Required("cua1", &Door_scifi::cua1);
    fields.Required("cua2", &Door_scifi::cua2);
}

void Door_scifi::OnFirstFrame()
{
    s1 = cua1->LocalPosition();
    s2 = cua2->LocalPosition();
}

void Door_scifi::OnFrame()
{
    if (status || !_sensor1->status || !_sensor2->status)
        return;

    // Set before the tweens start, since the next frame would otherwise start them and the sound
    // again.
    status = true;
    engine::TweenLocalPosition(*cua1, engine::Axis::X, kOpenLocalX, kSlideSeconds);
    engine::TweenLocalPosition(*cua2, engine::Axis::X, -kOpenLocalX, kSlideSeconds);
    AudioManager::Instance()->PlaySfx(SoundName::SfxSlideGate);
}

void Door_scifi::Reset()
{
    cua1->SetLocalPosition(s1);
    cua2->SetLocalPosition(s2);
    status = false;
}
