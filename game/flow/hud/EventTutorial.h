#pragma once

#include "engine/canvas/PointerHandler.h"
#include "engine/scene/Behaviour.h"

/// Shows the movement hint until the first touch on its area.
class EventTutorial final : public engine::Behaviour, public engine::PointerHandler {
public:
    static void Describe(engine::Fields<EventTutorial>& fields);

    void OnPointerDown(const engine::PointerEvent& /*event*/) override { tutorialMove->SetActive(false); }

    engine::Ref<engine::SceneObject> tutorialMove;

private:
    void OnFirstFrame() override { tutorialMove->SetActive(true); }
};
