#include "game/player/boosters/TimeCD.h"

#include "engine/canvas/UiImage.h"
#include "engine/data/Fields.h"

void TimeCD::Describe(engine::Fields<TimeCD>& fields)
{
    fields.Required("img", &TimeCD::img);
    fields.Required("rewardIcon", &TimeCD::rewardIcon);
}

void TimeCD::SetInfo()
{
    run.Kill();
    SetTimeRemaining(countdownTime);
    Object().SetActive(true);
    rewardIcon->SetActive(false);

    // Unlike a routine, a tween also runs when the ring is out of sight from the start, as it is
    // for a robot that has just been revived.
    run = engine::TweenNumber<&TimeCD::TimeRemaining, &TimeCD::SetTimeRemaining>(*this, 0, countdownTime)
              .WithEase(engine::Ease::Linear)
              .OnComplete(*this, [this] { Reset(); });
}

void TimeCD::Reset()
{
    run.Kill();
    img->SetFillAmount(1);
    rewardIcon->SetActive(true);
    isCompleting = true;
    Object().SetActive(false);
    isCompleting = false;
    completed();
}

void TimeCD::OnDisabled()
{
    if (!isCompleting)
        Reset();
}

void TimeCD::SetTimeRemaining(float seconds)
{
    timeRemaining = seconds;
    img->SetFillAmount(seconds / countdownTime);
}
