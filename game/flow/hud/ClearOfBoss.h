#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class CanvasGroup;
class Mesh;
} // namespace engine

/// Fades a readout of the screen, as the play-time clock, while the boss that the health bars show stands
/// behind it, so that a boss that comes close keeps its head in sight; and brings it back once it has gone.
class ClearOfBoss final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ClearOfBoss>& fields);

    float fadedTo = 0.25f; ///< How much still shows over the boss.

private:
    void OnWake() override;
    void OnLateFrame() override;

    bool IsOverBoss();

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::SceneObject> boss; ///< Whose meshes are listed.
    std::vector<engine::Ref<engine::Mesh>> meshes;
    float share = 1; ///< Of the way from faded to whole.
};
