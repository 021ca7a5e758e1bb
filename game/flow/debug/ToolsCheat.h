#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
}

/// Two buttons that carry the character from checkpoint to checkpoint, counting from the first.
class ToolsCheat final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ToolsCheat>& fields);

    void PreviousTele();
    void NextTele();

    engine::Ref<engine::SceneObject> currentTele;
    int indexTele = 0;
    engine::Ref<engine::Button> btnPreviousTele;
    engine::Ref<engine::Button> btnNextTele;

private:
    void OnFirstFrame() override;
    void Teleport();
};
