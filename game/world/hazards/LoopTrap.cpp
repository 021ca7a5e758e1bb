/*
 * Keeps trap parts moving to and fro with chained tweens: Start sends a part out to its end
 * position, MoveEnd brings it back, and its completion calls Start again. The callbacks keep the
 * record's address, so TrapInfos must not grow or be reordered once the loops run.
 */
#include "game/world/hazards/LoopTrap.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Fields.h"

void TrapInfo::Describe(engine::Fields<TrapInfo>& fields)
{
    fields.Required("trap", &TrapInfo::trap);
    fields.Optional("start_delay", &TrapInfo::start_delay);
    fields.Required("start_speed", &TrapInfo::start_speed);
    fields.Optional("end_delay", &TrapInfo::end_delay);
    fields.Required("end_speed", &TrapInfo::end_speed);
    fields.Required("end", &TrapInfo::end);
}

void TrapInfo::Start(engine::Ref<engine::AudioSource> audioSource)
{
    _audioSource = audioSource;
    // Read afresh in each cycle. MoveEnd brings the part back to this very point, so the path does
    // not drift.
    start = trap->LocalPosition();
    engine::TweenLocalPosition(*trap, end, start_speed)
        .WithEase(engine::Ease::Linear)
        .WithDelay(start_delay)
        .OnStart(*owner,
                 [this] {
                     if (_audioSource)
                         _audioSource->PlayOneShot(_audioSource->clip);
                 })
        .OnComplete(*owner, [this] { MoveEnd(); });
}

// Both delays count in every cycle: with delays of 1 s and 0.5 s and 2 s for each way, a cycle
// lasts 5.5 s.
void TrapInfo::MoveEnd()
{
    engine::TweenLocalPosition(*trap, start, end_speed)
        .WithEase(engine::Ease::Linear)
        .WithDelay(end_delay)
        .OnComplete(*owner, [this] { Start(_audioSource); });
}

void LoopTrap::Describe(engine::Fields<LoopTrap>& fields)
{
    fields.Required("TrapInfos", &LoopTrap::TrapInfos);
}

void LoopTrap::OnFirstFrame()
{
    _audioSource = Object().Find<engine::AudioSource>();
    // Taken by reference, since the callbacks would outlive a copy. The owner has to be set before
    // Start, which binds them to it.
    for (TrapInfo& info : TrapInfos) {
        info.owner = this;
        info.Start(_audioSource);
    }
}
