#pragma once

#include "engine/scene/Behaviour.h"

#include <string>

namespace engine {
class Text;
}

/// The play-time clock. It stands still during a pause and is kept across launches.
class TimeMap final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TimeMap>& fields);

    /// Brings a stored time that no clock could show into range.
    void LoadTime();
    void SaveTime() const;
    void ResetTime();
    void UpdateTimeDisplay();

    /// Minutes and seconds, as in "7:05".
    std::string GetFormattedTime() const;

    engine::Ref<engine::Text> txtTotalTime;
    float timeMilisecond = 0; ///< The running fraction of a second, in seconds.
    int timeSecond = 0;
    int timeMinutes = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void CountSecond();
};
