#pragma once

#include "engine/data/EnumNames.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>

namespace engine {
class Mesh;
}

enum class CheckPointState : std::uint8_t { none, completed };

constexpr engine::EnumNames<CheckPointState, 2> NamesOf(CheckPointState)
{
    return {{{"none", CheckPointState::none}, {"completed", CheckPointState::completed}}};
}

/// A place on the course that saves the progress when the character reaches it.
class CheckPoint final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CheckPoint>& fields);

    /// Sets the state for the start of the course, without the ceremony.
    void SetInfo(int check_point_completed);
    void SetID(int id) { ID = id; }

    /// Completes the checkpoint: saves, celebrates and reports.
    void ProcessSave();
    void SaveState();

    int ID = 0; ///< Its index in the controller's list.
    CheckPointState checkPointState = CheckPointState::none;
    float activationDistance = 1.5f;
    engine::Ref<engine::Mesh> meshRenderer;         ///< The marker that turns red.
    engine::Ref<engine::SceneObject> vfxCheckPoint; ///< A template.
    engine::Ref<engine::SceneObject> vfxComplete;
    engine::Ref<engine::SceneObject> wallBlockOn;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEntered(engine::Collider& other) override;
    void ShowCompletion();
};
