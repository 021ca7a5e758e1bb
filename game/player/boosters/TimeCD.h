#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class UiImage;
}

/// The ring that counts a booster down, in game time. It is shown only during a run, and hiding it
/// ends the run.
class TimeCD final : public engine::Behaviour {
public:
    static constexpr float countdownTime = 15;

    static void Describe(engine::Fields<TimeCD>& fields);

    /// Starts a run, or starts the running one over.
    void SetInfo();

    /// Completes the run, even if there is none.
    void Reset();

    engine::Ref<engine::UiImage> img;
    engine::Ref<engine::SceneObject> rewardIcon; ///< The advertisement badge, hidden during a run.
    float timeRemaining = 0;
    engine::Signal<> completed;

private:
    void OnDisabled() override;

    float TimeRemaining() const { return timeRemaining; }
    void SetTimeRemaining(float seconds);

    engine::Tween run;
    bool isCompleting = false;
};
