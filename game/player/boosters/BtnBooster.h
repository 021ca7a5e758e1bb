#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/PlayerEnums.h"

class TimeCD;

/// A HUD button that sells one booster for a rewarded advertisement and announces its start and end.
class BtnBooster final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<BtnBooster>& fields);

    void OnUse() { CheckBooster(); }
    void CheckBooster();

    /// Starts the booster for free, after a paid revive.
    void RepleaceRevive();

    /// Ends the run. The end is announced even if there was none.
    void SetInfo();

    ::BoosterType BoosterType = ::BoosterType::none;
    engine::Ref<TimeCD> timeCountDown;
    bool use = false; ///< The booster is running.

private:
    void OnWake() override;

    std::string_view Name() const { return engine::NameOf(BoosterType); }
    void OnRewarded();
    void Start();
    void OnCompleted();
};
