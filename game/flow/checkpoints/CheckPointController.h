#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

class CheckPoint;

/// Owns the course's checkpoints, in order, and puts the character on the saved one.
class CheckPointController final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CheckPointController>& fields);

    void SetPositionPlayer();

    /// These two move the saved index, in memory only, and the character with it.
    void NextCheckPoint();
    void BackCheckPoint();

    int CheckPointPercent() const;
    void Validate() const {}

    std::vector<engine::Ref<CheckPoint>> listCheckPoint;

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void SetSavedIndex(int index);
};
